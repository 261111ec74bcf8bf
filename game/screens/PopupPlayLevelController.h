#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// The level start popup, made anew each time a level is tapped on the map:
// the level number, the stars and best score recorded for it, play and
// close, and the level's rankings.
class PopupPlayLevelController : public PopupAnim {
  public:
    engine::Ref<engine::Text> _levelText;
    // Holds the star images "StarUI1" to "StarUI3".
    engine::Ref<engine::GameObject> starUIs;
    engine::Ref<engine::Text> scoreValue;
    // The level's rankings over the popup, hidden until asked for, and
    // their title.
    engine::Ref<engine::GameObject> rankings;
    engine::Ref<engine::Text> rankingsTitle;
    // Stars recorded for the level, 0 if none.
    int currentStar = 0;
    int _currentLevel = 0;

    // "Level N", then the level's record.
    void SetLevelText(int level);
    // Shows the stars and score of the level's first record (none: 0 and 0).
    void SetStarAndScore(int level);

    // Once: loads the level behind the fade and removes the popup at once.
    void PlayBtn();
    // Once: closes with the animation and the close sound.
    void CloseBtn();
    // The open sound, for the popup's other controls.
    void OnButtonPressed();
    // Shows and hides the level's rankings; the popup stays.
    void OpenRankings();
    void CloseRankings();

  protected:
    void OnCloseButton() override { CloseBtn(); }
};

}  // namespace taptail
