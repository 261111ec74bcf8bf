/*
 * Turns a monster towards a heading by polling: each call to Done measures the angle left, closes
 * part of it and keeps the routine waiting until the rest is small enough.
 */
#include "game/board/MonsterTurn.h"

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "game/board/MonsterBehaviour.h"
#include "game/board/MonsterMotion.h"

namespace taptail {

MonsterTurn::MonsterTurn(MonsterBehaviour& monster, float targetDegrees, float settledWithinDegrees)
    : monster_(&monster),
      targetDegrees_(targetDegrees),
      settledWithinDegrees_(settledWithinDegrees) {}

bool MonsterTurn::Done(engine::Engine& engine) {
    MonsterBehaviour* monster = monster_.Get();
    if (!monster) return true;
    engine::Transform& transform = monster->transform();
    const float current = transform.rotationZ();
    // Each step closes only a share of what is left, 90 degrees becoming 81 and then 72.9, so the
    // turn needs this tolerance to end.
    if (MonsterMotion::AngleBetween(current, targetDegrees_) <= settledWithinDegrees_ ||
        MonsterBehaviour::RunIsStopped())
        return true;
    const float fraction = MonsterMotion::TurnFraction(monster->time().deltaTime(),
                                                       engine.time().fixedDeltaTime, kTurnRate);
    transform.SetRotationZ(MonsterMotion::TurnStep(current, targetDegrees_, fraction));
    return false;
}

}  // namespace taptail
