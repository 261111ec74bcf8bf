#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Behaviour.h"

namespace taptail {

// Once a board has ended (completed or game over), says so on the screen
// and waits for a tap to go on; the level popups will take this over. The
// tap counts only after a short delay, so the tap that ended the run or a
// hurried one does not skip the result. One lives in each board scene.
class LevelEndPrompt : public engine::Behaviour {
  public:
    // Real seconds from the end of the board until the prompt shows.
    static constexpr double kDelay = 1.0;

    enum class Ending { Completed, GameOver };

    // Called once, in the frame of the answering tap.
    std::function<void(Ending)> onAnswered;

    bool isShown() const { return shown_; }

  protected:
    void Update() override;

  private:
    void Show(Ending ending);
    bool Tapped() const;

    std::optional<double> endedAt_;  // unscaled time
    bool shown_ = false;
    bool answered_ = false;
};

}  // namespace taptail
