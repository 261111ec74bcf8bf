#pragma once

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "game/board/MonsterBehaviour.h"
#include "game/board/MonsterMotion.h"

namespace taptail {

// The patrolling monster: back and forth on a straight line, turning about
// at each end (the half turn runs while the next leg is already moving).
// The first leg waits at the near end until the snake is out; every later
// leg starts with a buzz.
class MonsterController : public MonsterBehaviour {
  public:
    // The side on which the far end of the patrol lies.
    using PatrolDirection = MonsterSide;

    PatrolDirection direction = PatrolDirection::Left;
    // World units.
    float patrolRange = 1;
    // Seconds of local time per leg.
    float timeToMove = 1;

    // The near end (where the monster stands at level start) and the far end.
    engine::Vec3 currentPos{};
    engine::Vec3 patrolPos{};
    engine::Vec3 originalPosition{};
    float originalRotation = 0;

    bool isLerping() const { return _isLerping; }

    // Back to the near end facing its level-start way; the next fixed step
    // after the snake is out starts the first leg again.
    void ResetMonster() override;

    static constexpr float kDefaultTimeToMove = 1;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void StartLeg();
    engine::Routine Leg();

    bool _isLerping = false;
    engine::Vec3 _startPosition{};
    engine::Vec3 _endPosition{};
    // Alternates between the level-start heading and its opposite, so that
    // turns cut short by the next leg never leave the monster askew.
    float _nextRotation = 0;
    // A patrol of no length stands still instead of turning every step.
    bool hasRange_ = false;
    engine::RoutineHandle leg_;
    engine::RoutineHandle turn_;
};

}  // namespace taptail
