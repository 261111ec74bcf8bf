/*
 * Passes a scene change to the fade panel, if there is one.
 */
#include "game/screens/LevelPopupActions.h"

#include "game/screens/FadePanel.h"

namespace taptail {

void LevelPopupActions::LoadScene(const std::string& name) {
    if (auto* fade = FadePanel::Instance()) fade->LoadLevel(name);
}

}  // namespace taptail
