#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "game/core/Common.h"
#include "game/core/EmptyBoard.h"
#include "game/core/MySnake.h"
#include "game/progress/DataDirectory.h"

namespace {

constexpr int kStaticSensors = 200;

// One engine frame of exactly one fixed step and one update, with a snake of
// the given number of body segments among 200 static sensors placed clear of
// its path. Compare with BM_RawBox2DStep for the engine's overhead.
void BM_SnakeFrame(benchmark::State& state) {
    taptail::DataDirectory::Set(std::filesystem::temp_directory_path().string());
    engine::Engine engine;
    taptail::EmptyBoard board = taptail::EmptyBoard::Build(engine);
    for (int i = 0; i < kStaticSensors; ++i) {
        engine::GameObject& sensor = engine.scene().CreateObject("Sensor");
        sensor.AddComponent<engine::BoxCollider2D>().SetSize({0.25f, 0.25f});
        sensor.transform().SetPosition({5.0f + 0.5f * static_cast<float>(i % 20),
                                        0.5f * static_cast<float>(i / 20), 0});
    }
    engine.Tick(0);
    const auto segments = static_cast<int>(state.range(0));
    while (static_cast<int>(board.snake->childList.size()) < segments) board.snake->AddChild();
    board.common->isGameStart = true;
    const double step = engine.time().fixedDeltaTime;
    for (auto _ : state) engine.Tick(step);
    state.SetItemsProcessed(state.iterations() * (segments + 1));
    taptail::DataDirectory::UseDefault();
}
BENCHMARK(BM_SnakeFrame)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
