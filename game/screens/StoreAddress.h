#pragma once

#include <optional>
#include <string>

namespace taptail {

// The address of the game's store page, which a share links to: a setting
// of the build's distribution, taken from TAPTAIL_STORE_ADDRESS. When none
// is set the game has nothing to point at, and the share button is hidden.
class StoreAddress {
  public:
    StoreAddress() = delete;

    static inline const char* const kEnvironmentVariable = "TAPTAIL_STORE_ADDRESS";

    // Empty when unset.
    static std::string Get();
    // Test hook: an address in place of the environment's; nothing restores it.
    static void SetForTests(std::optional<std::string> address);
};

}  // namespace taptail
