#pragma once

#include <vector>

#include "engine/scene/Prefab.h"

namespace taptail {

// The sprint trails of the skins, as authored content.
struct SkinEffect {
    std::vector<engine::Prefab> skinEffectList;
};

}  // namespace taptail
