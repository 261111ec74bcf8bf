/*
 * Supplies the goal and the way out for a scene whose goal is met once no reverse food is left
 * uneaten.
 */
#include "game/tutorials/TutorialScene3Controller.h"

#include "game/core/Settings.h"
#include "game/tutorials/HintHighlight.h"
#include "game/tutorials/TutorialPanel.h"

namespace taptail {

void TutorialScene3Controller::ResetTutorial() {
    // Switches the banner's object off at once, without a slide.
    if (goalHint) goalHint->gameObject().SetActive(false);
    if (arrow) arrow->Hide();
}

bool TutorialScene3Controller::GoalMet() const {
    return AllEaten(Settings::ReverseFoodTag);
}

void TutorialScene3Controller::LeaveForNextScene() {
    FinishForMap();
}

}  // namespace taptail
