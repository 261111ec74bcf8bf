#pragma once

#include "game/screens/SoundID.h"
#include "game/screens/SoundManager.h"

namespace taptail {

// Popup buttons always replace the sound's previous play.
inline void PlayPopupSound(SoundID id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(id, SoundType::Replace, 0);
}

}  // namespace taptail
