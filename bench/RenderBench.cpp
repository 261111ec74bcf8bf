#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlOffscreenRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "game/app/SkinSprites.h"
#include "game/board/LevelFiles.h"
#include "game/board/LevelScene.h"
#include "game/progress/DataDirectory.h"
#include "game/progress/MapManager.h"
#include "game/util/GameSprites.h"

namespace {

using taptail::LevelScene;

constexpr double kFrame = 1.0 / 60;
// Past the opening transition: the board as it is played.
constexpr double kPlaySeconds = 3;
// The default window: 200 pixels per world unit.
constexpr int kWidth = LevelScene::kScreenWidth, kHeight = LevelScene::kScreenHeight;
constexpr float kPixelsPerUnit = 200;

// A shipped board loaded and run to the given game time.
class RunningBoard {
  public:
    RunningBoard(int level, double seconds) {
        taptail::DataDirectory::Set(std::filesystem::temp_directory_path().string());
        LevelScene::RegisterShipped(engine_);
        if (auto* maps = taptail::MapManager::Instance()) maps->currentLevelPlayed = level;
        engine_.LoadScene(LevelScene::SceneName(level));
        while (engine_.time().time < seconds) engine_.Tick(kFrame);
    }
    ~RunningBoard() { taptail::DataDirectory::UseDefault(); }
    engine::Engine& engine() { return engine_; }

  private:
    engine::LogCapture quiet_;
    engine::Engine engine_;
};

// Every shipped picture at the default window's scale.
const engine::SpriteAtlas& ShippedAtlas() {
    static const auto atlas = [] {
        auto loaded = std::make_unique<engine::SpriteAtlas>();
        loaded->LoadDirectory(taptail::GameSprites::Directory(), kPixelsPerUnit);
        return loaded;
    }();
    return *atlas;
}

// A drawer that counts calls instead of drawing.
struct CountedFrame {
    CountedFrame() : renderer(kWidth, kHeight), drawer(renderer, ShippedAtlas()) {
        drawer.SetSpriteResolver(taptail::SkinSpriteName);
    }
    engine::NullRenderer renderer;
    engine::SceneDrawer drawer;
};

int CallsPerFrame(engine::Engine& engine) {
    CountedFrame frame;
    frame.drawer.Draw(engine);
    return static_cast<int>(frame.renderer.calls().size());
}

// The shipped board with the most draw calls once it is being played.
int BusiestBoard() {
    static const int busiest = [] {
        int best = 0, bestCalls = -1;
        for (const auto& level : taptail::LevelFiles::ShippedLevels()) {
            RunningBoard board(level.number, kPlaySeconds);
            if (const int calls = CallsPerFrame(board.engine()); calls > bestCalls)
                best = level.number, bestCalls = calls;
        }
        return best;
    }();
    return busiest;
}

struct SoftwareFrame {
    SoftwareFrame() : renderer(kWidth, kHeight) {
        atlas.LoadDirectory(taptail::GameSprites::Directory(), kPixelsPerUnit);
        drawer = std::make_unique<engine::SceneDrawer>(renderer, atlas);
        drawer->SetSpriteResolver(taptail::SkinSpriteName);
    }
    engine::SdlOffscreenRenderer renderer;
    engine::SpriteAtlas atlas;
    std::unique_ptr<engine::SceneDrawer> drawer;
};

// One frame of the busiest board drawn by the software renderer at the
// default window size, read back as a screenshot would be. Arg: game time in
// tenths of a second (3 is inside the opening transition).
void BM_SoftwareFrameBusiestBoard(benchmark::State& state) {
    const int level = BusiestBoard();
    RunningBoard board(level, static_cast<double>(state.range(0)) / 10);
    SoftwareFrame frame;
    engine::PixelImage pixels;
    for (auto _ : state) {
        frame.drawer->Draw(board.engine());
        frame.renderer.ReadPixels(pixels);
        benchmark::DoNotOptimize(pixels.pixels.data());
    }
    state.SetLabel("Level" + std::to_string(level));
}
BENCHMARK(BM_SoftwareFrameBusiestBoard)->Arg(3)->Arg(25)->Unit(benchmark::kMillisecond);

// Draw calls a frame of each shipped board makes, as counters; the time is
// the scene walk and sorting without any drawing.
void BM_DrawCallsPerFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    RunningBoard board(level, kPlaySeconds);
    CountedFrame frame;
    for (auto _ : state) frame.drawer.Draw(board.engine());
    const engine::NullRenderer& renderer = frame.renderer;
    using Kind = engine::NullRenderer::CallKind;
    state.counters["calls"] = static_cast<double>(renderer.calls().size());
    state.counters["sprites"] = renderer.CountCalls(Kind::Sprite);
    state.counters["meshes"] = renderer.CountCalls(Kind::Triangles);
    state.counters["texts"] = renderer.CountCalls(Kind::Text);
    state.SetLabel("Level" + std::to_string(level));
}
BENCHMARK(BM_DrawCallsPerFrame)->Apply([](benchmark::internal::Benchmark* b) {
    for (const auto& level : taptail::LevelFiles::ShippedLevels()) b->Arg(level.number);
});

// From nothing to the first drawn frame of the busiest board: engine, scene
// load, sprite rasterising and packing, and one software-rendered frame.
void BM_StartToFirstFrame(benchmark::State& state) {
    const int level = BusiestBoard();
    for (auto _ : state) {
        RunningBoard board(level, 0);
        board.engine().Tick(kFrame);
        SoftwareFrame frame;
        frame.drawer->Draw(board.engine());
        engine::PixelImage pixels;
        frame.renderer.ReadPixels(pixels);
        benchmark::DoNotOptimize(pixels.pixels.data());
    }
    state.SetLabel("Level" + std::to_string(level));
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
