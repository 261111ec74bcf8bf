#pragma once

#include <memory>
#include <string>

#include "game/util/GameSprites.h"

namespace engine {
class Engine;
class SdlOffscreenRenderer;
}  // namespace engine

namespace taptail {

class GameDrawer;

// Draws frames of a running engine with the offscreen software renderer and
// writes them as PNG files; needs no display. Sprites are rasterised once,
// for the scale of the first frame, so keep one for a series of pictures.
class Screenshot {
  public:
    Screenshot(int width, int height, std::string spriteDirectory = GameSprites::Directory());
    ~Screenshot();

    // Draws the engine's current frame and saves it; false (and a log line)
    // when it cannot.
    bool Write(engine::Engine& engine, const std::string& path);

  private:
    void Prepare(engine::Engine& engine);

    int width_, height_;
    std::string spriteDirectory_;
    std::unique_ptr<engine::SdlOffscreenRenderer> renderer_;
    std::unique_ptr<GameDrawer> drawer_;
};

// One picture of the engine's current frame at width x height pixels.
bool WriteScreenshot(engine::Engine& engine, const std::string& path, int width, int height);

}  // namespace taptail
