#pragma once

namespace taptail::testing {

// How far a float position (world units) or angle (degrees) of the
// simulation may lie from the value worked out by hand.
inline constexpr float kTolerance = 1e-4f;

}  // namespace taptail::testing
