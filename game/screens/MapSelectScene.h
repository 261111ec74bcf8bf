#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace taptail {

// Assembles the level map "MapSelect": the main camera that follows the
// scrolling, the world art with a level entry per shipped level, the
// screen-space scroll area and top bar, and the MapSelectionController
// wired to all of them. The map plays no music of its own.
class MapSelectScene {
  public:
    MapSelectScene() = delete;

    // Builds into the engine's current scene.
    static void Build(engine::Engine& engine);
};

}  // namespace taptail
