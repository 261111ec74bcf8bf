#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace taptail {

// The endless survival board: one screen framed by walls, the level state
// with GameManagerSurvival in place of the level's manager, the object
// pool, the score and the wandering food. No start or end point, no stars.
class SurvivalScene {
  public:
    SurvivalScene() = delete;

    static inline const std::string kSceneName = "Survival";
    // The level a player must have won for the map to open the board.
    static constexpr int kOpensAfterLevel = 10;

    static void Build(engine::Engine& engine);
};

}  // namespace taptail
