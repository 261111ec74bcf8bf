#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "game/core/Common.h"
#include "game/core/EmptyBoard.h"
#include "game/core/MySnake.h"
#include "game/progress/DataDirectory.h"

#include "SnakeBoardLayout.h"

namespace {

// One engine frame of exactly one fixed step and one update, with a snake of
// the given number of body segments among 200 static sensors placed clear of
// its path. BM_RawBox2DStep steps the same bodies in a bare Box2D world: the
// ratio of the two is the engine's overhead.
void BM_SnakeFrame(benchmark::State& state) {
    taptail::DataDirectory::Set(std::filesystem::temp_directory_path().string());
    engine::Engine engine;
    taptail::EmptyBoard board = taptail::EmptyBoard::Build(engine);
    for (int i = 0; i < bench::kStaticSensors; ++i) {
        engine::GameObject& sensor = engine.scene().CreateObject("Sensor");
        sensor.AddComponent<engine::BoxCollider2D>(
            engine::Vec2{bench::kSensorSize, bench::kSensorSize});
        sensor.transform().SetPosition({bench::SensorX(i), bench::SensorY(i), 0});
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
