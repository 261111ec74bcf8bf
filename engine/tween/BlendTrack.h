#pragma once

#include <functional>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

// Moves a value by an offset, adding each step's change to whatever the
// value is now, so that several such tweens (and other code) can move the
// same thing at once.
class BlendTrack final : public TweenTrack {
  public:
    BlendTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 by)
        : get_(std::move(get)), set_(std::move(set)), by_(by) {}

    void Begin() override { applied_ = {}; }
    void Apply(float progress) override {
        const Vec3 offset = progress == 1 ? by_ : by_ * progress;
        set_(get_() + (offset - applied_));
        applied_ = offset;
    }

  private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 by_;
    Vec3 applied_{};
};

}  // namespace engine
