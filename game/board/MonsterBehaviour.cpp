/*
 * Gives the monsters their shared rules: when they may move, what a touch of the head costs, and
 * how they turn, signal and check leg times. The run's state is read afresh from Common at each
 * question. Without a Common, the snake counts as not yet out and the run as not stopped.
 */
#include "game/board/MonsterBehaviour.h"

#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/board/MonsterTurn.h"
#include "game/core/Common.h"
#include "game/core/ISnakeHead.h"

namespace taptail {

bool MonsterBehaviour::SnakeIsOut() {
    const Common* common = Common::ShareInstance();
    return common && common->isSnakeGoOut;
}

bool MonsterBehaviour::RunIsStopped() {
    const Common* common = Common::ShareInstance();
    return common && common->isCantMove;
}

void MonsterBehaviour::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    const Common* common = Common::ShareInstance();
    // A snake whose run has ended is not hit a second time.
    if (common && (common->isImmortal || common->isCantMove)) return;
    // The hit is recorded first, then the life is taken, then the monster reacts. A head without
    // ISnakeHead still loses the life.
    if (auto* snake = other.gameObject().GetComponent<ISnakeHead>()) snake->AddHit();
    BoardElement::LoseLife(other.gameObject());
    OnSnakeHit();
}

engine::Routine MonsterBehaviour::TurnTo(float targetDegrees, float settledWithinDegrees) {
    co_await MonsterTurn(*this, targetDegrees, settledWithinDegrees);
}

void MonsterBehaviour::SetAnimatorTrigger(const std::string& trigger) {
    // A monster without an animator simply ignores the cue.
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger(trigger);
}

void MonsterBehaviour::PlaySound(SoundID id) {
    BoardElement::PlaySound(id);
}

float MonsterBehaviour::CheckedLegSeconds(float seconds, float fallback) const {
    // Written as a test for positive, so a NaN also falls through to the fallback: 0 with a
    // fallback of 1 gives 1.
    if (seconds > 0) return seconds;
    std::ostringstream line;
    line << "Monster '" << gameObject().name() << "' has a leg time of " << seconds
         << " s; it uses " << fallback << " s";
    engine::Log::Error(line.str());
    return fallback;
}

}  // namespace taptail
