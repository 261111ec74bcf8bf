/*
 * Pure functions that turn local time into leg progress and turn fractions, and work out headings
 * and positions from them. None keeps state, so a caller holds its own progress or current angle
 * and passes it in on each frame.
 */
#include "game/board/MonsterMotion.h"

#include <algorithm>
#include <cmath>

#include "game/core/Settings.h"

namespace taptail {

using engine::Vec3;

namespace {

constexpr float kRadToDeg = 1 / engine::kDegToRad;
constexpr float kSamePositionDistance = 0.00001f;
// Held in double because a float this close to 1 would round away part of the small angle.
constexpr double kSameRotationDot = 0.999999;

// The signed shorter way from a to b, in (-180, 180].
float SignedDelta(float aDegrees, float bDegrees) {
    // From 10 to 350 degrees the difference of 340 becomes -20, the short way back. Exactly 180
    // stays positive.
    float delta = engine::NormalizeDegrees(bDegrees - aDegrees);
    if (delta > 180) delta -= 360;
    return delta;
}

}  // namespace

// For rotations about one axis the quaternion dot is cos(angle / 2).
const float MonsterMotion::kSameRotationDegrees =
    static_cast<float>(2 * std::acos(kSameRotationDot)) * kRadToDeg;

float MonsterMotion::Smoothstep(float progress) {
    const float q = std::clamp(progress, 0.0f, 1.0f);
    return q * q * (3 - 2 * q);
}

float MonsterMotion::Heading(Vec3 from, Vec3 to, float offsetDegrees) {
    // The subtraction runs from minus to, so a move from (0, 0) to (3, 0) gives 180 degrees before
    // the offset, not 0.
    return std::atan2(from.y - to.y, from.x - to.x) * kRadToDeg + offsetDegrees;
}

float MonsterMotion::AngleBetween(float aDegrees, float bDegrees) {
    return std::fabs(SignedDelta(aDegrees, bDegrees));
}

float MonsterMotion::TurnStep(float currentDegrees, float targetDegrees, float fraction) {
    return currentDegrees +
           SignedDelta(currentDegrees, targetDegrees) * std::clamp(fraction, 0.0f, 1.0f);
}

Vec3 MonsterMotion::Rotate(Vec3 v, float degrees) {
    const float radians = degrees * engine::kDegToRad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 MonsterMotion::Toward(MonsterSide side, float distance) {
    switch (side) {
        case MonsterSide::Left:
            return {-distance, 0, 0};
        case MonsterSide::Right:
            return {distance, 0, 0};
        case MonsterSide::Top:
            return {0, distance, 0};
        case MonsterSide::Down:
            return {0, -distance, 0};
    }
    return {};
}

bool MonsterMotion::SamePosition(Vec3 a, Vec3 b) {
    return Vec3::Distance(a, b) < kSamePositionDistance;
}

float MonsterMotion::TargetFrames(float localSeconds) {
    return localSeconds * Settings::TargetFrameRate;
}

float MonsterMotion::LegProgress(float localSeconds, float fixedStep, float legSeconds) {
    // One target frame of a 1.2 s leg at a 0.02 s step adds 0.02 / 1.2 = 1/60.
    return TargetFrames(localSeconds) * fixedStep / legSeconds;
}

float MonsterMotion::TurnFraction(float localSeconds, float fixedStep, float rate) {
    // With a step of 0.02 and a rate of 5 a frame closes 0.1 of the way, so two frames leave 0.9 x
    // 0.9 = 0.81 and the result is 0.19. No elapsed time gives 0.
    const float perFrame = std::clamp(fixedStep * rate, 0.0f, 1.0f);
    return 1 - std::pow(1 - perFrame, std::max(0.0f, TargetFrames(localSeconds)));
}

}  // namespace taptail
