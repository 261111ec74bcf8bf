#pragma once

#include "engine/math/Vector.h"

namespace taptail {

// The side of a monster on which something lies: the far end of a patrol,
// the centre of an orbit.
enum class MonsterSide { Left = 0, Right = 1, Top = 2, Down = 3 };

// The geometry the monsters move by. Angles are degrees about the screen
// axis, positive counter-clockwise.
struct MonsterMotion {
    MonsterMotion() = delete;

    // 3q^2 - 2q^3 with q the progress clamped to [0, 1]: legs start and end
    // gently.
    static float Smoothstep(float progress);
    // The rotation that faces from `to` back towards `from`, plus the offset.
    static float Heading(engine::Vec3 from, engine::Vec3 to, float offsetDegrees);
    // The angle between two rotations, in [0, 180].
    static float AngleBetween(float aDegrees, float bDegrees);
    // A step of a spherical turn: the fraction (clamped to [0, 1]) of the
    // shorter way from current to target. Exactly opposite headings turn
    // counter-clockwise.
    static float TurnStep(float currentDegrees, float targetDegrees, float fraction);
    // The vector rotated in the screen plane; z is kept.
    static engine::Vec3 Rotate(engine::Vec3 v, float degrees);
    // The given distance towards the side.
    static engine::Vec3 Toward(MonsterSide side, float distance);
    // The engine's vector equality: closer than 0.00001.
    static bool SamePosition(engine::Vec3 a, engine::Vec3 b);

    // Monster legs and turns were tuned a fixed step per displayed frame at
    // the game's target frame rate. Counting each 1/60 s of local time as one
    // such frame keeps that pace at any frame rate: a leg of `timeToMove` 1.2
    // lasts 1 s with the 0.02 s fixed step.
    static float TargetFrames(float localSeconds);
    // The progress a leg makes in `localSeconds`.
    static float LegProgress(float localSeconds, float fixedStep, float legSeconds);
    // The part of a turn's remaining way closed in `localSeconds`, when each
    // target frame closes fixed step x rate of it: exact at the target rate,
    // compounded between frames at any other.
    static float TurnFraction(float localSeconds, float fixedStep, float rate);

    // The engine's rotation equality (quaternion dot above 0.999999) as an
    // angle: about 0.16 degrees.
    static const float kSameRotationDegrees;
};

}  // namespace taptail
