/*
 * Passes a press to the current GUIController, or ignores it without one.
 */
#include "game/core/SprintButton.h"

#include "game/core/GUIController.h"

namespace taptail {

void SprintButton::OnPointerDown(const engine::PointerEventData& /*data*/) {
    if (GUIController* hud = GUIController::Instance()) hud->Sprint();
}

}  // namespace taptail
