#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "game/app/SkinSprites.h"
#include "game/board/LevelFiles.h"

#include "BoardFrames.h"

namespace {

using bench::BusiestBoard;
using bench::RunningBoard;

// One frame of the busiest board drawn by the software renderer at the
// default window size, read back as a screenshot would be. Arg: game time in
// tenths of a second (3 is inside the opening transition).
void BM_SoftwareFrameBusiestBoard(benchmark::State& state) {
    const int level = BusiestBoard();
    RunningBoard board(level, static_cast<double>(state.range(0)) / 10);
    bench::SoftwareFrame frame;
    for (auto _ : state) frame.DrawAndRead(board.engine());
    state.SetLabel("Level" + std::to_string(level));
}
BENCHMARK(BM_SoftwareFrameBusiestBoard)->Arg(3)->Arg(25)->Unit(benchmark::kMillisecond);

// Draw calls a frame of each shipped board makes, as counters; the time is
// the scene walk and sorting without any drawing.
void BM_DrawCallsPerFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    RunningBoard board(level, bench::kPlaySeconds);
    engine::NullRenderer renderer(bench::kWidth, bench::kHeight);
    engine::SceneDrawer drawer(renderer, bench::ShippedAtlas());
    drawer.SetSpriteResolver(taptail::SkinSpriteName);
    for (auto _ : state) drawer.Draw(board.engine());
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

// From nothing to the first drawn frame of the busiest board in this
// process: engine, scene load, sprite rasterising and packing, and one
// software-rendered frame.
void BM_StartToFirstFrame(benchmark::State& state) {
    const int level = BusiestBoard();
    for (auto _ : state) {
        RunningBoard board(level, 0);
        board.engine().Tick(bench::kFrame);
        bench::SoftwareFrame frame;
        frame.DrawAndRead(board.engine());
    }
    state.SetLabel("Level" + std::to_string(level));
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
