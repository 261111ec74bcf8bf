#include "game/progress/Helper.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "game/progress/DataDirectory.h"

namespace taptail {
namespace {

std::function<bool()>& OnlineCheck() {
    static std::function<bool()> check;
    return check;
}

bool AnyInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
             (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return up;
}

}  // namespace

std::string Helper::GetFilePath(const std::string& fileName) {
    return DataDirectory::Path() + "/" + fileName;
}

bool Helper::IsOnline() {
    return OnlineCheck() ? OnlineCheck()() : AnyInterfaceUp();
}

void Helper::SetOnlineCheckForTests(std::function<bool()> check) {
    OnlineCheck() = std::move(check);
}

}  // namespace taptail
