/*
 * Runs shipped boards to a chosen game time and draws them for the benchmarks and the goal table.
 * A RunningBoard supplies the engine, and a SoftwareFrame or a NullRenderer draws it. Boards share
 * the process-wide data directory, which each destructor resets.
 */
#include "BoardFrames.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/render/NullRenderer.h"
#include "engine/render/PixelImage.h"
#include "game/app/SkinSprites.h"
#include "game/board/LevelFiles.h"
#include "game/progress/DataDirectory.h"
#include "game/progress/MapManager.h"
#include "game/util/GameSprites.h"

namespace bench {

// The level is set before its scene loads. Whole frames then run until the time is reached; with
// seconds at 0 no frame runs, so the caller ticks first.
RunningBoard::RunningBoard(int level, double seconds) {
    taptail::DataDirectory::Set(std::filesystem::temp_directory_path().string());
    taptail::LevelScene::RegisterShipped(engine_);
    if (auto* maps = taptail::MapManager::Instance()) maps->currentLevelPlayed = level;
    engine_.LoadScene(taptail::LevelScene::SceneName(level));
    while (engine_.time().time < seconds) engine_.Tick(kFrame);
}

RunningBoard::~RunningBoard() {
    taptail::DataDirectory::UseDefault();
}

SoftwareFrame::SoftwareFrame() : renderer(kWidth, kHeight) {
    atlas.LoadDirectory(taptail::GameSprites::Directory(), kPixelsPerUnit);
    drawer = std::make_unique<engine::SceneDrawer>(renderer, atlas);
    drawer->SetSpriteResolver(taptail::SkinSpriteName);
}

void SoftwareFrame::DrawAndRead(engine::Engine& engine) {
    drawer->Draw(engine);
    engine::PixelImage pixels;
    renderer.ReadPixels(pixels);
    benchmark::DoNotOptimize(pixels.pixels.data());
}

// Loaded on the first call, which bears the whole cost, and kept until the process exits.
const engine::SpriteAtlas& ShippedAtlas() {
    static const auto atlas = [] {
        auto loaded = std::make_unique<engine::SpriteAtlas>();
        loaded->LoadDirectory(taptail::GameSprites::Directory(), kPixelsPerUnit);
        return loaded;
    }();
    return *atlas;
}

// Plays each level once, on the first call only. A tie keeps the earlier level, and 0 comes back
// if nothing was drawn.
int BusiestBoard() {
    static const int busiest = [] {
        int best = 0;
        std::size_t bestCalls = 0;
        for (const auto& level : taptail::LevelFiles::ShippedLevels()) {
            RunningBoard board(level.number, kPlaySeconds);
            engine::NullRenderer renderer(kWidth, kHeight);
            engine::SceneDrawer drawer(renderer, ShippedAtlas());
            drawer.SetSpriteResolver(taptail::SkinSpriteName);
            drawer.Draw(board.engine());
            if (renderer.calls().size() > bestCalls)
                best = level.number, bestCalls = renderer.calls().size();
        }
        return best;
    }();
    return busiest;
}

}  // namespace bench
