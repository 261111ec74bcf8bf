#pragma once

#include "game/screens/SoundID.h"
#include "game/screens/SoundManager.h"

namespace taptail {

// Sounds of the screens' controls always replace their previous play.
inline void PlayUiSound(SoundID id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(id, SoundType::Replace, 0);
}

}  // namespace taptail
