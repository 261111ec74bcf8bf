#include "game/screens/LevelPopupActions.h"

#include "game/screens/FadePanel.h"
#include "game/screens/SoundManager.h"

namespace taptail {

void LevelPopupActions::PlaySound(SoundID sound) {
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(sound, SoundType::Replace, 0);
}

void LevelPopupActions::LoadScene(const std::string& name) {
    if (auto* fade = FadePanel::Instance()) fade->LoadLevel(name);
}

}  // namespace taptail
