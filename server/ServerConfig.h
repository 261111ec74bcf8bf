#pragma once

#include <cstdint>
#include <functional>

namespace taptail::server {

// Rules the operator may tune. The ceilings bound every number a client can
// store, so that totals stay within the 32-bit integers the game reads.
struct ServerConfig {
    std::int32_t pageSize = 20;
    std::int64_t tokenLifetimeSeconds = 30LL * 24 * 3600;
    std::int32_t maxLevel = 100;
    std::int32_t maxLevelScore = 1'000'000;
    std::int32_t maxStars = 3;
    std::int32_t maxEnergy = 10;
    std::int32_t maxCount = 1'000'000'000;
    // Microseconds since the epoch; tests move it.
    std::function<std::int64_t()> clock;
};

}  // namespace taptail::server
