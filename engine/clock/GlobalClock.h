#pragma once

#include <optional>
#include <string>

namespace engine {

// A named time scale that objects' local clocks follow. Its effective scale
// is its own local scale times the effective scale of the clock it follows,
// so stopping a parent stops every clock below it without losing their own
// settings. Timed changes run in unscaled time: they finish even while this
// clock, or one above it, stands at 0.
class GlobalClock {
  public:
    GlobalClock(std::string key, const GlobalClock* parent);
    GlobalClock(const GlobalClock&) = delete;
    GlobalClock& operator=(const GlobalClock&) = delete;

    const std::string& key() const { return key_; }
    const GlobalClock* parent() const { return parent_; }
    float localTimeScale() const { return localTimeScale_; }
    // Local scale times the parent's effective scale, up the whole chain.
    float timeScale() const;
    bool isLerping() const { return lerp_.has_value(); }

    // Sets the scale at once. A timed change still running is cancelled, so
    // the value set here is the one that stays.
    void SetLocalTimeScale(float scale);
    // Changes the scale linearly from its current value to target. duration 0
    // sets it at once. Non-steady, the change takes duration seconds; steady,
    // it takes duration per unit of scale covered, and a steady change with
    // nothing to cover only cancels a running change. A new change replaces
    // a running one. Negative durations are rejected.
    void LerpTimeScale(float target, float duration, bool steady = false);

    // Advances a running timed change by real seconds.
    void Advance(float unscaledDeltaTime);
    // Back to scale 1 with no timed change.
    void Reset();

  private:
    struct Lerp {
        float from;
        float to;
        double duration;
        double elapsed = 0;
    };

    bool IsValidScale(float scale) const;

    std::string key_;
    const GlobalClock* parent_;
    float localTimeScale_ = 1;
    std::optional<Lerp> lerp_;
};

}  // namespace engine
