/*
 * Returns the store address from a process-wide override if one is set, otherwise from the
 * environment, read anew on each call.
 */
#include "game/screens/StoreAddress.h"

#include <cstdlib>

namespace taptail {
namespace {

std::optional<std::string>& AddressOverride() {
    static std::optional<std::string> address;
    return address;
}

}  // namespace

std::string StoreAddress::Get() {
    if (AddressOverride()) return *AddressOverride();
    const char* address = std::getenv(kEnvironmentVariable);
    // getenv returns null for an unset variable, which must not reach the string constructor.
    return address ? address : "";
}

void StoreAddress::SetForTests(std::optional<std::string> address) {
    AddressOverride() = std::move(address);
}

}  // namespace taptail
