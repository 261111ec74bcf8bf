#pragma once

#include <functional>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

// Swings a value out along a punch vector and back, in half-swings of
// shrinking size around the start value, ending exactly on it.
class PunchTrack final : public TweenTrack {
  public:
    // vibrato: extra half-swings after the first (0 gives one out-and-back);
    // elasticity in [0, 1]: how far the back-swings go past the start.
    PunchTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, int vibrato,
               float elasticity);

    void Begin() override { start_ = get_(); }
    void Apply(float progress) override {
        set_(start_ + punch_ * Wave(progress, vibrato_, elasticity_));
    }

    // The share of the punch vector at a progress; 0 at and outside both ends.
    static float Wave(float progress, int vibrato, float elasticity);

  private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
    Vec3 start_{};
};

}  // namespace engine
