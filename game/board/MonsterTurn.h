#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace taptail {

class MonsterBehaviour;

// A monster turning towards a heading, for routines. Each 1/60 s of local
// time it turns the fixed step x 5 of the shorter way that is left, so the
// turn eases out and a stopped clock holds it. It ends once within the given
// angle of the heading, or when the run stops.
class MonsterTurn final : public engine::Awaitable<MonsterTurn> {
  public:
    MonsterTurn(MonsterBehaviour& monster, float targetDegrees, float settledWithinDegrees);
    bool Done(engine::Engine& engine) override;

    static constexpr float kTurnRate = 5;

  private:
    engine::Ref<MonsterBehaviour> monster_;
    float targetDegrees_;
    float settledWithinDegrees_;
};

}  // namespace taptail
