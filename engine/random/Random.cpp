/*
 * Turns 64-bit outputs of engine_ into integers and floats by plain arithmetic, so a result
 * depends on the seed and on how many outputs earlier calls consumed.
 */
#include "engine/random/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so it leaves the sequence where it was and keeps
    // span above zero for the modulo.
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    // Rejection keeps the draw unbiased.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    // Range(-2, 3) has span 5, so a draw of 12 leaves 2 and yields 0.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Value01() {
    // 24 random bits give every representable step of a float in [0, 1].
    return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value01();
}

}  // namespace engine
