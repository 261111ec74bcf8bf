#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlOffscreenRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "game/board/LevelScene.h"

// Shipped boards as the drawing benchmarks see them.
namespace bench {

constexpr double kFrame = 1.0 / 60;
// Past the opening transition: the board as it is played.
constexpr double kPlaySeconds = 3;
// Inside the opening transition.
constexpr double kTransitionSeconds = 0.3;
// The default window: 200 pixels per world unit.
constexpr int kWidth = taptail::LevelScene::kScreenWidth;
constexpr int kHeight = taptail::LevelScene::kScreenHeight;
constexpr float kPixelsPerUnit = 200;

// A shipped board loaded and run to the given game time.
class RunningBoard {
  public:
    RunningBoard(int level, double seconds);
    ~RunningBoard();
    engine::Engine& engine() { return engine_; }

  private:
    engine::LogCapture quiet_;
    engine::Engine engine_;
};

// The software renderer at the default window size with every shipped
// picture in its atlas.
struct SoftwareFrame {
    SoftwareFrame();
    // Draws the engine's frame and reads it back as a screenshot would.
    void DrawAndRead(engine::Engine& engine);

    engine::SdlOffscreenRenderer renderer;
    engine::SpriteAtlas atlas;
    std::unique_ptr<engine::SceneDrawer> drawer;
};

// Every shipped picture at the default window's scale, loaded once.
const engine::SpriteAtlas& ShippedAtlas();

// The shipped board with the most draw calls once it is being played.
int BusiestBoard();

}  // namespace bench
