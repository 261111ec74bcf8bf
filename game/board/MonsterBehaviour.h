#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "game/boosters/TimeControlBehavior.h"
#include "game/core/BoardResetHooks.h"
#include "game/screens/SoundID.h"

namespace engine {
class Collider2D;
}

namespace taptail {

// Base of the four monsters. They run on their object's local clock (which
// follows "Monster"), wait for the snake to leave its start point, stop with
// the run, and end the run when the snake's head touches them.
class MonsterBehaviour : public TimeControlBehavior, public ResettableMonster {
  public:
    // The head has left the start point: monsters may move.
    static bool SnakeIsOut();
    // The run is stopped (a life lost or the level finished).
    static bool RunIsStopped();

  protected:
    // The head's first touch costs a life, unless the snake is immortal or
    // its run has already ended.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // After the head was hit.
    virtual void OnSnakeHit() {}

    // Turns on the local clock until within the given angle of the target,
    // or until the run stops.
    engine::Routine TurnTo(float targetDegrees, float settledWithinDegrees);

    void SetAnimatorTrigger(const std::string& trigger);
    static void PlaySound(SoundID id);
    // A leg duration that is not positive logs and falls back to the given
    // one, so no leg divides by zero.
    float CheckedLegSeconds(float seconds, float fallback) const;
};

}  // namespace taptail
