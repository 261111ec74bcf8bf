#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class Random;

// Shakes a value through a path of offsets from its start value, returning
// to the start at the end. The offsets lie in the screen plane (x, y).
class ShakeTrack final : public TweenTrack {
  public:
    ShakeTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> path)
        : get_(std::move(get)), set_(std::move(set)), path_(std::move(path)) {}

    // vibrato shakes per second (at least one shake); each turns about half
    // a turn from the last, give or take up to randomness degrees (0-180);
    // with fadeOut they shrink towards the end. strength is per axis.
    static std::vector<Vec3> MakePath(Random& random, float duration, Vec3 strength, int vibrato,
                                      float randomness, bool fadeOut);

    void Begin() override { start_ = get_(); }
    void Apply(float progress) override { set_(start_ + Offset(progress)); }
    // Offset at a progress: from zero through every path point and back to zero.
    Vec3 Offset(float progress) const;

  private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    std::vector<Vec3> path_;
    Vec3 start_{};
};

}  // namespace engine
