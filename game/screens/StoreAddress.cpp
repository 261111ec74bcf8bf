/*
 * Reads the store address from the environment on each call, unless an override is set.
 */
#include "game/screens/StoreAddress.h"

#include <cstdlib>

namespace taptail {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> address;
    return address;
}

}  // namespace

std::string StoreAddress::Get() {
    // An override wins even when its text is empty; passing nullopt to SetForTests returns to the
    // environment.
    if (Override()) return *Override();
    const char* address = std::getenv(kEnvironmentVariable);
    return address ? address : "";
}

void StoreAddress::SetForTests(std::optional<std::string> address) {
    Override() = std::move(address);
}

}  // namespace taptail
