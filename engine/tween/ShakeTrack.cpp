/*
 * Builds a random zigzag of offsets in the xy plane and reads it back as a path that starts and
 * ends at zero.
 */
#include "engine/tween/ShakeTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/random/Random.h"

namespace engine {

std::vector<Vec3> ShakeTrack::MakePath(Random& random, float duration, Vec3 strength, int vibrato,
                                       float randomness, bool fadeOut) {
    // Vibrato counts shakes per unit of duration: 10 over 0.5 gives 5. At least one is made.
    const float rate = static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f);
    // A cap keeps absurd arguments from allocating without bound.
    const int shakes = static_cast<int>(std::clamp(std::round(rate), 1.0f, 10000.0f));
    const float spread = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 90.0f;
    std::vector<Vec3> path;
    path.reserve(static_cast<std::size_t>(shakes));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < shakes; ++i) {
        // Each shake heads roughly opposite to the last, off by at most the spread.
        if (i > 0) angle += 180.0f + random.Range(-spread, spread);
        const float size =
            fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1;
        const float radians = angle * kDegToRad;
        path.push_back(Vec3{std::cos(radians) * strength.x, std::sin(radians) * strength.y, 0} *
                       size);
    }
    return path;
}

Vec3 ShakeTrack::Offset(float progress) const {
    if (!(progress > 0) || progress >= 1 || path_.empty()) return {};
    // The zero points at both ends add one segment. Four shakes make five segments, so progress
    // 0.5 gives s = 2.5, halfway between path_[1] and path_[2].
    const std::size_t segments = path_.size() + 1;
    const float s = progress * static_cast<float>(segments);
    // Rounding can bring s up to the segment count, so the index is capped.
    const auto index = std::min(static_cast<std::size_t>(s), segments - 1);
    const auto point = [&](std::size_t i) {
        return i == 0 || i > path_.size() ? Vec3{} : path_[i - 1];
    };
    return Vec3::Lerp(point(index), point(index + 1), s - static_cast<float>(index));
}

}  // namespace engine
