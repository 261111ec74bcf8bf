/*
 * Adds up frame time while playing and calls the callback once the interval is reached.
 */
#include "game/util/FixedUpdater.h"

#include "engine/core/Engine.h"

namespace taptail {
namespace {

constexpr double kTolerance = 1e-5;

}  // namespace

FixedUpdater::FixedUpdater(float fixedTime) : _fixedTime(fixedTime) {}

FixedUpdater::FixedUpdater(Callback callback, float fixedTime)
    : _updateCallback(std::move(callback)), _fixedTime(fixedTime) {}

void FixedUpdater::Play(Callback callback) {
    _updateCallback = std::move(callback);
    Play();
}

void FixedUpdater::Update() {
    if (!_isPlaying) return;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    _time += engine->time().deltaTime;
    // With a 0.05 s interval and 0.02 s frames, it fires on the third frame, at 0.06.
    if (_time + kTolerance < _fixedTime) return;
    // Reset before the callback, so the new interval has already begun when it runs.
    _time = 0;
    if (_updateCallback) _updateCallback();
}

}  // namespace taptail
