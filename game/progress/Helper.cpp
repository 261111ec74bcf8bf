/*
 * Builds paths in the data directory and decides whether online features may be tried. IsOnline()
 * asks the test hook first, then the settings, and only with complete settings looks at the
 * machine's network interfaces.
 */
#include "game/progress/Helper.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/log/Log.h"
#include "game/online/OnlineSettings.h"
#include "game/progress/DataDirectory.h"

namespace taptail {
namespace {

std::function<bool()>& OnlineCheck() {
    static std::function<bool()> check;
    return check;
}

bool AnyInterfaceUp(bool loopbackCounts) {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address; reading its family would
        // dereference null.
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        // Once this is true the loop condition ends the search, so a later interface cannot reset
        // it to false.
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
             (flags & IFF_RUNNING) && (loopbackCounts || !(flags & IFF_LOOPBACK));
    }
    // The list belongs to the caller and entry points into it, so it is released only after the
    // loop.
    freeifaddrs(interfaces);
    return up;
}

}  // namespace

std::string Helper::GetFilePath(const std::string& fileName) {
    return DataDirectory::Path() + "/" + fileName;
}

bool Helper::IsOnline() {
    if (OnlineCheck()) return OnlineCheck()();
    const OnlineSettings& settings = OnlineSettings::Current();
    if (!settings.Complete()) {
        static bool said = false;
        if (!said) engine::Log::Info("Playing offline: " + settings.MissingReason());
        said = true;
        return false;
    }
    return AnyInterfaceUp(settings.ServerIsLoopback());
}

void Helper::SetOnlineCheckForTests(std::function<bool()> check) {
    OnlineCheck() = std::move(check);
}

}  // namespace taptail
