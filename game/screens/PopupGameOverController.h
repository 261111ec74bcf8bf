#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// The game-over popup, kept in the scene: an encouraging line, replay or
// return to the map.
class PopupGameOverController : public PopupAnim {
  public:
    engine::Ref<engine::Text> gameOverText;

    // A survival run's end, for this showing: its score and the best, the
    // winning title when it filled the board, and a replay that starts a
    // new run in place of loading the scene again.
    void ShowSurvivalResult(int score, int best, bool boardFull, std::function<void()> replay);

    // Once per showing: the level again.
    void PlayAgainBtn();
    // Once per showing: back to the map.
    void ReturnMapBtn();

  protected:
    void OnEnable() override;

  private:
    std::function<void()> replay_;
    // Hiding the popup alone would leave the player on a lost board with no
    // way on, so the back key returns to the map.
    void OnCloseButton() override { ReturnMapBtn(); }
};

}  // namespace taptail
