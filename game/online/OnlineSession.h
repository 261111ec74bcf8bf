#pragma once

#include <string>

namespace taptail {

// The game server's part in one run of the game, for the commands that run
// it (play, replay).
class OnlineSession {
  public:
    OnlineSession() = delete;

    // Applies the command line's online options over the data directory's
    // settings; a development social account signs in as NAME. With a game
    // server, sign-ins go to its social network, as `socialAccount` with the
    // password held in `socialPasswordFile`.
    static void Configure(const std::string& server, const std::string& requestKey,
                          const std::string& devSocialName, const std::string& socialAccount = "",
                          const std::string& socialPasswordFile = "");
    // After the first scene starts: a development or named social account
    // that is not yet signed in logs in to the server, as the settings
    // popup's sign-in does.
    static void Begin();
    // At quit: lets the calls in flight finish, logs out, and waits for the
    // logout; `seconds` bounds each wait.
    static void End(double seconds = 3.0);
};

}  // namespace taptail
