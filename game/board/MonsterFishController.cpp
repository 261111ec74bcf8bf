/*
 * Runs one swim between two waypoints as a routine, with a fixed wait before and after it.
 */
#include "game/board/MonsterFishController.h"

#include "game/board/MonsterLeg.h"

namespace taptail {

engine::Routine MonsterFishController::LegSequence() {
    co_await engine::WaitUntil(&SnakeIsOut);
    SetAnimatorTrigger(SharkStartTrigger);
    PlaySound(SoundID::Whale);
    co_await time().WaitForSeconds(kSurfacingSeconds);
    co_await MonsterLeg(*this, _currentPos, _nextPos, timeToMove, false);
    // The leg also ends when the run stops, and then there is no landing.
    if (!RunIsStopped()) {
        SetAnimatorTrigger(SharkLandTrigger);
        PlaySound(SoundID::Whale);
    }
    co_await time().WaitForSeconds(kSurfacingSeconds);
    // The run may stop during the wait as well.
    if (RunIsStopped()) co_return;
    GoToNextPoint();
}

void MonsterFishController::OnReset() {
    SetAnimatorTrigger(ResetTrigger);
}

}  // namespace taptail
