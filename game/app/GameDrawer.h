#pragma once

#include <string>

#include "engine/render/SceneDrawer.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace taptail {

// The scene drawer with the game's sprites, snake skins resolved. The
// sprites are rasterised once, when it is made, sharp for the engine's
// screen shown at `scale` times its own pixels.
class GameDrawer {
  public:
    GameDrawer(const engine::Engine& engine, engine::Renderer& renderer, float scale,
               const std::string& spriteDirectory);
    GameDrawer(const GameDrawer&) = delete;
    GameDrawer& operator=(const GameDrawer&) = delete;

    void Draw(engine::Engine& engine) { drawer_.Draw(engine); }

  private:
    engine::SpriteAtlas atlas_;
    engine::SceneDrawer drawer_;
};

}  // namespace taptail
