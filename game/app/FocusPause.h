#pragma once

#include "engine/core/Object.h"

namespace engine {
class Engine;
}

namespace taptail {

class Common;

// Pauses the board while the window is not focused, the way the in-level
// menu does (the "Root" clock stands and Common.isGamePause is raised), and
// lifts only the pause it made itself: a board already paused by something
// else stays as it was.
class FocusPause {
  public:
    void OnFocusLost(engine::Engine& engine);
    void OnFocusGained(engine::Engine& engine);

    // True while a pause of this object stands on the current board.
    bool isPausing() const;

  private:
    engine::Ref<Common> pausedBoard_;
};

}  // namespace taptail
