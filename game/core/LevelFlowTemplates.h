#pragma once

#include <string>

#include "engine/scene/Prefab.h"

namespace taptail {

// The level flow's own templates, for boards that do not author theirs:
// the opening cover and a star fragment flying into a HUD star slot.
struct LevelFlowTemplates {
    LevelFlowTemplates() = delete;

    static inline const std::string kStartTransitionName = "StartTransition";

    static engine::Prefab StartTransition();
    static engine::Prefab StarFragment();
};

}  // namespace taptail
