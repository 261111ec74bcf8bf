#include "game/board/MonsterTurn.h"

#include "engine/scene/Transform.h"
#include "game/board/MonsterBehaviour.h"
#include "game/board/MonsterMotion.h"

namespace taptail {

MonsterTurn::MonsterTurn(MonsterBehaviour& monster, float targetDegrees, float settledWithinDegrees)
    : monster_(&monster),
      targetDegrees_(targetDegrees),
      settledWithinDegrees_(settledWithinDegrees) {}

bool MonsterTurn::Done(engine::Engine&) {
    MonsterBehaviour* monster = monster_.Get();
    if (!monster) return true;
    engine::Transform& transform = monster->transform();
    const float current = transform.rotationZ();
    if (MonsterMotion::AngleBetween(current, targetDegrees_) <= settledWithinDegrees_ ||
        MonsterBehaviour::RunIsStopped())
        return true;
    transform.SetRotationZ(
        MonsterMotion::TurnStep(current, targetDegrees_, monster->time().deltaTime() * kTurnRate));
    return false;
}

}  // namespace taptail
