#pragma once

#include <functional>

namespace taptail {

// Signing in to the game server from a control (the map's sign-in, the
// settings popups, the friends' leaderboards): the activity indicator
// while the server answers, the offline notice without a server, and once
// the server says yes the caller's follow-up and a statistics upload. A
// refusal is only logged.
class ServerSignIn {
  public:
    ServerSignIn() = delete;

    static void Start(std::function<void()> signedIn);
};

}  // namespace taptail
