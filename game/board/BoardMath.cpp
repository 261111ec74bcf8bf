#include "game/board/BoardMath.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace taptail {

using engine::Vec3;

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
}  // namespace

bool BoardMath::Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

float BoardMath::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

Vec3 BoardMath::Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    if (t >= 1) return b;
    const float lengthA = a.Length();
    const float lengthB = b.Length();
    if (lengthA < 1e-6f || lengthB < 1e-6f) return Vec3::Lerp(a, b, t);
    const Vec3 ua = a / lengthA;
    const Vec3 ub = b / lengthB;
    const float dot = std::clamp(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.0f, 1.0f);
    // Nearly parallel: float acos cannot resolve angles this small, and
    // keeping a's direction would never reach b.
    if (dot > 0.9999995f) return Vec3::Lerp(a, b, t);
    const float theta = std::acos(dot);
    const float length = lengthA + (lengthB - lengthA) * t;
    Vec3 direction;
    if (dot < -0.9999995f) {
        // Opposite directions: any perpendicular will do; stay on the board plane.
        Vec3 perpendicular = (std::fabs(ua.x) > 1e-6f || std::fabs(ua.y) > 1e-6f)
                                 ? Vec3{-ua.y, ua.x, 0} / std::hypot(ua.x, ua.y)
                                 : Vec3{1, 0, 0};
        direction = ua * std::cos(theta * t) + perpendicular * std::sin(theta * t);
    } else {
        direction = (ua * std::sin((1 - t) * theta) + ub * std::sin(t * theta)) / std::sin(theta);
    }
    return direction * length;
}

float BoardMath::AngleBetweenRotations(float degreesA, float degreesB) {
    // The dot product of the two rotations as quaternions about the z axis.
    const double half = (static_cast<double>(degreesA) - degreesB) * kRadiansPerDegree / 2;
    const double dot = std::min(std::fabs(std::cos(half)), 1.0);
    if (dot > 0.999999) return 0;
    return static_cast<float>(2 * std::acos(dot) / kRadiansPerDegree);
}

}  // namespace taptail
