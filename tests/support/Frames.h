#pragma once

#include <cmath>

namespace taptail::testing {

// One frame at the game's 60 frames a second.
inline constexpr double kFrame = 1.0 / 60;

// The number of such frames closest to a span of seconds.
inline int Frames(double seconds) {
    return static_cast<int>(std::lround(seconds / kFrame));
}

}  // namespace taptail::testing
