#pragma once

#include <algorithm>

#include "game/screens/SoundID.h"
#include "game/screens/SoundManager.h"

namespace taptail::testing {

// How often the game has asked for the sound since the manager started.
inline int CountSound(SoundID id) {
    const auto& requests = SoundManager::Instance()->requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [id](const auto& r) { return r.id == id; }));
}

}  // namespace taptail::testing
