// The engine's overhead over Box2D: one engine frame of exactly one fixed
// step and one update with a snake among static sensors, beside the same
// bodies stepped in a bare Box2D world.
#include <benchmark/benchmark.h>

#include "SnakeWorlds.h"

namespace {

void BM_RawBox2DStep(benchmark::State& state) {
    const auto segments = static_cast<int>(state.range(0));
    bench::RawSnakeWorld world(segments);
    for (auto _ : state) world.Step();
    benchmark::DoNotOptimize(world.events());
    state.SetItemsProcessed(state.iterations() * (segments + 1));
}
BENCHMARK(BM_RawBox2DStep)->Arg(10)->Arg(100)->Arg(1000);

void BM_SnakeFrame(benchmark::State& state) {
    const auto segments = static_cast<int>(state.range(0));
    bench::EngineSnakeWorld world(segments);
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * (segments + 1));
}
BENCHMARK(BM_SnakeFrame)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
