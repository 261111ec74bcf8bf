#pragma once

namespace engine {

// Frame lengths are floats: a change of 0.5 s over 30 frames of 1/60 s may
// sum to a hair under 0.5, which must still count as finished.
inline constexpr double kFrameSumTolerance = 1e-6;

}  // namespace engine
