#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// Bound to controls that restart the game from its start screen.
class GUIEvent : public engine::Behaviour {
  public:
    // Loads the start screen at once, without a fade.
    void Replay();
};

}  // namespace taptail
