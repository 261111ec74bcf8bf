#pragma once

namespace engine {

// What a tweener animates: it reads the start value when the tween begins
// and writes the value for each eased progress.
class TweenTrack {
  public:
    virtual ~TweenTrack() = default;
    // Called when the tween first plays past its delay.
    virtual void Begin() = 0;
    // 0 is the start, 1 the end; back easings go beyond both.
    virtual void Apply(float progress) = 0;
    // Takes the end value as an offset from the start value. False where that
    // has no meaning (tracks that swing around their start).
    virtual bool SetRelative() { return false; }
};

}  // namespace engine
