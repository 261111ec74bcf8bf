/*
 * Moves a monster along one leg by polling: each call to Done adds progress, places the monster
 * and tells the waiting routine whether the far end is reached.
 */
#include "game/board/MonsterLeg.h"

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "game/board/MonsterBehaviour.h"
#include "game/board/MonsterMotion.h"

namespace taptail {

MonsterLeg::MonsterLeg(MonsterBehaviour& monster, engine::Vec3 from, engine::Vec3 to, float seconds,
                       bool waitsForSnake)
    : monster_(&monster), from_(from), to_(to), seconds_(seconds), waitsForSnake_(waitsForSnake) {}

bool MonsterLeg::Done(engine::Engine& engine) {
    MonsterBehaviour* monster = monster_.Get();
    if (!monster) return true;
    engine::Transform& transform = monster->transform();
    if (MonsterMotion::SamePosition(transform.position(), to_) || MonsterBehaviour::RunIsStopped())
        return true;
    // Leaving before progress_ grows keeps the whole leg ahead until the snake is out.
    if (waitsForSnake_ && !MonsterBehaviour::SnakeIsOut()) return false;
    progress_ += MonsterMotion::LegProgress(monster->time().deltaTime(),
                                            engine.time().fixedDeltaTime, seconds_);
    const float s = MonsterMotion::Smoothstep(progress_);
    // The exact end is set at s = 1, so rounding in Lerp cannot keep the end test from being met.
    transform.SetPosition(s >= 1 ? to_ : engine::Vec3::Lerp(from_, to_, s));
    return MonsterMotion::SamePosition(transform.position(), to_);
}

}  // namespace taptail
