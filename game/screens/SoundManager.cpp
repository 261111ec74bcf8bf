#include "game/screens/SoundManager.h"

namespace taptail {

bool SoundManager::PlaySound(SoundID soundID, SoundType type, float delay) {
    if (!isSoundEnabled) return false;
    const int id = static_cast<int>(soundID);
    if (id < static_cast<int>(SoundID::ButtonClose) || id > static_cast<int>(SoundID::LoseGame))
        return false;
    requests_.push_back({soundID, type, delay});
    return true;
}

}  // namespace taptail
