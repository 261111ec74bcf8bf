#pragma once

namespace taptail {

// What the player lacked scoin for; its member name appears in analytics texts.
enum class InsufficientType : int { Toolkit = 0, Skin = 1, UnlockMap = 2, None = 3 };

const char* NameOf(InsufficientType type);

// The gift asked of friends.
enum class RequestObject : int { Coin = 0, Energy = 1 };

}  // namespace taptail
