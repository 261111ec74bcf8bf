/*
 * Flies one leg per routine and then asks for the next point.
 */
#include "game/board/MonsterRectController.h"

#include "game/board/MonsterLeg.h"

namespace taptail {

engine::Routine MonsterRectController::LegSequence() {
    co_await engine::WaitUntil(&SnakeIsOut);
    SetAnimatorTrigger(ChimStartTrigger);
    co_await MonsterLeg(*this, _currentPos, _nextPos, timeToMove, false);
    // Set even when the run stopped in mid-leg; only the next point is skipped then.
    SetAnimatorTrigger(ChimLandTrigger);
    if (RunIsStopped()) co_return;
    GoToNextPoint();
}

void MonsterRectController::OnLegStarting() {
    PlaySound(SoundID::Raven);
}

}  // namespace taptail
