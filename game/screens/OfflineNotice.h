#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace taptail {

// The one notice of the online controls when the game server is not set or
// cannot be reached. It shows at most once per screen: a marker object in
// the scene remembers it, and goes with the scene. Play is never blocked.
class OfflineNotice : public engine::Behaviour {
  public:
    static inline const std::string kTitle = "Offline";
    static inline const std::string kMessage =
        "Can't reach the game server. Your progress is saved on this device.";

    // Shows the notice unless this screen showed it already.
    static void Raise();
};

}  // namespace taptail
