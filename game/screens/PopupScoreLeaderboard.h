#pragma once

#include "game/screens/PopupAnim.h"

namespace taptail {

// The controller of the score and star leaderboard popups of the map.
class PopupScoreLeaderboard : public PopupAnim {
  public:
    // Once: closes with the animation and the close sound.
    void CloseBtn();
    // The open sound, for the popup's other controls (the tabs).
    void OnButtonPress();

  protected:
    void OnCloseButton() override { CloseBtn(); }
};

}  // namespace taptail
