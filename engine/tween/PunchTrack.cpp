/*
 * Limits the punch settings to usable ranges and computes the fading wave that scales the punch
 * vector.
 */
#include "engine/tween/PunchTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchTrack::PunchTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                       int vibrato, float elasticity)
    : get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      vibrato_(std::max(vibrato, 0)),
      elasticity_(std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f) {}

// Each half-swing is one sine arch, and odd ones point backwards. Progress 0.75 with vibrato 1 and
// elasticity 0.5 gives s = 1.5, index 1, size 0.5 and a result of -0.25.
float PunchTrack::Wave(float progress, int vibrato, float elasticity) {
    if (!(progress > 0) || progress >= 1) return 0;
    const float halfSwings = static_cast<float>(std::max(vibrato, 0) + 1);
    const float s = progress * halfSwings;
    const float index = std::floor(s);
    const float size = (halfSwings - index) / halfSwings;
    const bool back = static_cast<long long>(index) % 2 != 0;
    return size * (back ? -elasticity : 1.0f) * std::sin(std::numbers::pi_v<float> * (s - index));
}

}  // namespace engine
