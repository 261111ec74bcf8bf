#pragma once

#include <filesystem>
#include <string>

#include "game/core/Settings.h"

namespace engine {
class Engine;
}

namespace taptail {

// The endless survival board: one screen framed by walls (the board file
// survival/Survival.tmj beside the levels), the level state with
// GameManagerSurvival in place of the level's manager, the object pool, the
// HUD band with the score, and the wandering food. No start or end point,
// no stars.
class SurvivalScene {
  public:
    SurvivalScene() = delete;

    static inline const std::string& kSceneName = Settings::SurvivalScene;

    static std::filesystem::path BoardPath();
    static void Build(engine::Engine& engine);
};

}  // namespace taptail
