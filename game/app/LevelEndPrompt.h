#pragma once

#include <optional>

#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace taptail {

class Common;

// Once a board has ended (completed or game over), says so on the screen
// and waits for a tap to go on; the level popups will take this over. The
// tap counts only after a short delay, so the tap that ended the run or a
// hurried one does not skip the result.
class LevelEndPrompt {
  public:
    // Real seconds from the end of the board until a tap goes on.
    static constexpr double kDelay = 1.0;

    enum class Ending { Completed, GameOver };

    // Call once per frame, after the engine's tick: the ending, in the frame
    // its board may be left.
    std::optional<Ending> Update(engine::Engine& engine);

  private:
    void Show(engine::Engine& engine, Ending ending);
    static bool Tapped(engine::Engine& engine);

    engine::Ref<Common> endedBoard_;
    double endedAt_ = 0;
    bool shown_ = false;
};

}  // namespace taptail
