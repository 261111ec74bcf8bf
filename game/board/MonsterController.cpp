/*
 * Runs a patrol as a chain of legs: Start launches the first, and each fixed step that finds no
 * leg under way swaps the ends and launches the next. The half turn is a separate routine, so it
 * overlaps the following leg.
 */
#include "game/board/MonsterController.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/board/MonsterLeg.h"

namespace taptail {

void MonsterController::Start() {
    originalPosition = transform().position();
    originalRotation = transform().rotationZ();
    timeToMove = CheckedLegSeconds(timeToMove, kDefaultTimeToMove);
    currentPos = originalPosition;
    patrolPos = currentPos + MonsterMotion::Toward(direction, patrolRange);
    hasRange_ = !MonsterMotion::SamePosition(currentPos, patrolPos);
    if (!hasRange_)
        engine::Log::Error("Monster '" + gameObject().name() +
                           "' has no patrol range; it stands still");
    _startPosition = currentPos;
    _endPosition = patrolPos;
    _nextRotation = originalRotation;
    if (hasRange_) StartLeg();
}

void MonsterController::FixedUpdate() {
    if (_isLerping || !hasRange_ || RunIsStopped() || !SnakeIsOut()) return;
    std::swap(_startPosition, _endPosition);
    StartLeg();
    PlaySound(SoundID::Bee);
}

void MonsterController::StartLeg() {
    StopRoutine(leg_);
    leg_ = StartRoutine(Leg());
}

engine::Routine MonsterController::Leg() {
    _isLerping = true;
    co_await MonsterLeg(*this, _startPosition, _endPosition, timeToMove, true);
    _isLerping = false;
    if (RunIsStopped() || !SnakeIsOut()) co_return;
    // An unfinished turn is dropped so that two never steer at once. The new target builds on the
    // last target, not on the measured heading, so errors do not add up.
    StopRoutine(turn_);
    _nextRotation = engine::NormalizeDegrees(_nextRotation + 180);
    turn_ = StartRoutine(TurnTo(_nextRotation, MonsterMotion::kSameRotationDegrees));
}

void MonsterController::ResetMonster() {
    StopRoutine(leg_);
    StopRoutine(turn_);
    transform().SetPosition(originalPosition);
    transform().SetRotationZ(originalRotation);
    // The ends are stored reversed because FixedUpdate swaps them before starting, which makes the
    // next leg run from near to far.
    _startPosition = patrolPos;
    _endPosition = currentPos;
    _nextRotation = originalRotation;
    // A stopped leg never reaches its own clearing of this flag, and FixedUpdate would stay
    // blocked.
    _isLerping = false;
}

}  // namespace taptail
