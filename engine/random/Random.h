#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seeded generator behind every random choice of the game. Ranges
// are drawn with our own arithmetic, not the standard distributions, whose
// results differ between standard libraries: a seed replays everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive if empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value01();

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
