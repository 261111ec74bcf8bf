// Cost of one frame of tweens: many objects, each pulsing its scale for ever
// and patrolling in an endlessly restarting sequence with a callback.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::TweenManager& tweens = engine.tweens();
    long long callbacks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& object = engine.scene().CreateObject("piece" + std::to_string(i));
        tweens.Scale(object, {1.3f, 1.3f, 1}, 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
        tweens.CreateSequence()
            .Append(tweens.Move(object, {3, 0, 0}, 1))
            .AppendCallback([&callbacks] { ++callbacks; })
            .Append(tweens.Move(object, {0, 0, 0}, 1).SetEase(engine::Ease::InSine))
            .SetLoops(-1);
    }
    for (auto _ : state) tweens.Update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(callbacks);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

}  // namespace
