#include "game/screens/SoundManager.h"

#include "engine/log/Log.h"
#include "game/util/ArrayHelper.h"

namespace taptail {

bool SoundManager::PlaySound(SoundID soundID, SoundType type, float delay) {
    if (!isSoundEnabled) return false;
    const int id = static_cast<int>(soundID);
    if (id < static_cast<int>(SoundID::ButtonClose) || id > static_cast<int>(SoundID::LoseGame))
        return false;
    requests_.push_back({soundID, type, delay});
    return true;
}

bool SoundManager::PlayMusic(SoundID soundID) {
    const int id = static_cast<int>(soundID);
    if (id < static_cast<int>(SoundID::MainMenu) || id > static_cast<int>(SoundID::MainGame4))
        return false;
    musicRequests_.push_back({soundID, isMusicEnabled});
    return true;
}

bool SoundManager::PlayRandomMusic(const std::vector<SoundID>& musicIDs) {
    // GetAny would hand back the menu track for an empty list.
    if (musicIDs.empty()) {
        engine::Log::Error("PlayRandomMusic: no music to choose from");
        return false;
    }
    return PlayMusic(ArrayHelper::GetAny(musicIDs));
}

}  // namespace taptail
