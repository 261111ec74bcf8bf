#pragma once

#include <functional>
#include <utility>

namespace taptail {

// A repeating interval timer that its owner advances once per frame with
// Update(). It counts the engine's scaled frame time and fires at most once
// per Update: after a long frame the surplus is dropped, not caught up.
class FixedUpdater {
  public:
    using Callback = std::function<void()>;

    explicit FixedUpdater(float fixedTime = 0.02f);
    FixedUpdater(Callback callback, float fixedTime);

    bool Playing() const { return _isPlaying; }
    // Empty while no callback is set.
    const Callback& UpdateCallback() const { return _updateCallback; }
    void SetUpdateCallback(Callback callback) { _updateCallback = std::move(callback); }
    float FixedTime() const { return _fixedTime; }
    void SetFixedTime(float fixedTime) { _fixedTime = fixedTime; }

    void Play() { _isPlaying = true; }
    void Play(Callback callback);
    // Pauses; the time accumulated so far is kept for the next Play.
    void Stop() { _isPlaying = false; }
    void Update();

  private:
    Callback _updateCallback;
    float _fixedTime;
    bool _isPlaying = false;
    // Double, with a tolerance when compared, so that 1500 frames of 0.02 s
    // count as the full 30 s although each float step is a hair short.
    double _time = 0;
};

}  // namespace taptail
