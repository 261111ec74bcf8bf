#pragma once

#include <filesystem>

namespace engine {
class Engine;
}  // namespace engine

namespace taptail {

// The introductory scenes "Tutorial1" to "Tutorial3": small boards
// (<levels>/tutorials/Tutorial<N>.tmj) run by GameManagerTutorial, each with
// its scene controller, its panels and the lives of the tutorial HUD.
class TutorialScenes {
  public:
    TutorialScenes() = delete;

    static constexpr int kCount = 3;

    static std::filesystem::path BoardPath(int number);
    static void Register(engine::Engine& engine);
};

}  // namespace taptail
