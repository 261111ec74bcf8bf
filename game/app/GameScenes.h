#pragma once

#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace taptail {

// The game's scenes by name: the start screen "Play", the level map
// "MapSelect" and a "Level<N>" for every shipped board. The window and the
// headless replays run the same ones.
class GameScenes {
  public:
    GameScenes() = delete;

    static void Register(engine::Engine& engine);
    // Makes the objects every scene shares and loads the first scene; false,
    // loading nothing, when no scene has that name.
    static bool Start(engine::Engine& engine, const std::string& scene);
};

}  // namespace taptail
