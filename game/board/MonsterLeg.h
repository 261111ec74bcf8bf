#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace taptail {

class MonsterBehaviour;

// One leg of a monster's course, for routines: `co_await MonsterLeg{...}`.
// Every frame the progress grows by the fixed step over the leg's time for
// each 1/60 s of the monster's local time, and the monster is placed at the
// smoothstep of it between the ends: a leg of time t lasts t / 1.2 s of board
// time at the 0.02 s fixed step, and a stopped clock holds it where it is. It ends at the far end
// or when the run stops; a leg that waits for the snake does not move before the snake is out.
class MonsterLeg final : public engine::Awaitable<MonsterLeg> {
  public:
    MonsterLeg(MonsterBehaviour& monster, engine::Vec3 from, engine::Vec3 to, float seconds,
               bool waitsForSnake);
    bool Done(engine::Engine& engine) override;

  private:
    engine::Ref<MonsterBehaviour> monster_;
    engine::Vec3 from_;
    engine::Vec3 to_;
    float seconds_;
    bool waitsForSnake_;
    float progress_ = 0;
};

}  // namespace taptail
