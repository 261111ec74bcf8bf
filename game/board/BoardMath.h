#pragma once

#include <algorithm>

#include "engine/math/Vector.h"

namespace taptail {

// The vector and easing arithmetic the board's animated pickups rely on.
struct BoardMath {
    BoardMath() = delete;

    // Vectors count as equal when their squared distance is below 1e-10.
    static bool Approximately(engine::Vec3 a, engine::Vec3 b) {
        const engine::Vec3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
    }
    // Floats equal within a relative 1e-6 (with a floor for values near 0).
    static bool Approximately(float a, float b);

    static float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
    // Hermite easing of t between the edges, clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Turns a toward b about the origin while the length goes from |a| to |b|.
    static engine::Vec3 Slerp(engine::Vec3 a, engine::Vec3 b, float t);

    // The angle in degrees between two rotations about the screen axis, in
    // [0, 180]: 0 when they are all but equal.
    static float AngleBetweenRotations(float degreesA, float degreesB);
};

}  // namespace taptail
