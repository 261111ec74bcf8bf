#pragma once

#include <string>
#include <vector>

#include "engine/scene/Prefab.h"

namespace taptail {

// The authored effects of a level scene: every kind the object pool hands
// out, the flying star effects and the reset effect.
struct LevelTemplates {
    LevelTemplates() = delete;

    // Every pooled kind the board elements, the snake and the level flow
    // take, each template named by its kind.
    static std::vector<engine::Prefab> PoolEffects();
    // One pooled kind's template (an unknown kind gives a plain effect).
    static engine::Prefab PoolEffect(const std::string& kind);
    // The pooled ghost left where the snake died.
    static engine::Prefab DiedSnake();
    // The copies of a collected star or fragment that fly to their HUD slot.
    static engine::Prefab StarEffect();
    static engine::Prefab StarFragmentEffect();
    // A puff at the start point on every board reset; removes itself.
    static engine::Prefab ResetEffect();

    static inline const std::string kEffectLayer = "Effect";
};

}  // namespace taptail
