#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// The game-over popup, kept in the scene: an encouraging line, replay or
// return to the map.
class PopupGameOverController : public PopupAnim {
  public:
    engine::Ref<engine::Text> gameOverText;

    // Once per showing: the level again.
    void PlayAgainBtn();
    // Once per showing: back to the map.
    void ReturnMapBtn();

  protected:
    void OnEnable() override;
    // Hiding the popup alone would leave the player on a lost board with no
    // way on, so the back key returns to the map.
    void OnCloseButton() override { ReturnMapBtn(); }
};

}  // namespace taptail
