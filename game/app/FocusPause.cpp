/*
 * Stops the root clock and raises the pause flag when focus goes, and undoes both when it returns.
 * The board that was paused is remembered, which ties the undoing to that board.
 */
#include "game/app/FocusPause.h"

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"

namespace taptail {
namespace {

engine::GlobalClock* RootClock(engine::Engine& engine) {
    return engine.clocks().Find(GameClocks::Root);
}

}  // namespace

void FocusPause::OnFocusLost(engine::Engine& engine) {
    Common* common = Common::ShareInstance();
    engine::GlobalClock* root = RootClock(engine);
    if (!common || !root || isPausing()) return;
    // Leaving pausedBoard_ empty here keeps OnFocusGained from lifting someone else's pause.
    if (common->isGamePause || root->localTimeScale() == 0) return;
    root->SetLocalTimeScale(0);
    common->isGamePause = true;
    pausedBoard_ = common;
}

void FocusPause::OnFocusGained(engine::Engine& engine) {
    // Worked out before the reset, since isPausing reads pausedBoard_. A flag already lowered
    // means the pause was lifted elsewhere.
    const bool mine = isPausing() && pausedBoard_->isGamePause;
    pausedBoard_.Reset();
    if (!mine) return;
    Common::ShareInstance()->isGamePause = false;
    if (engine::GlobalClock* root = RootClock(engine)) root->SetLocalTimeScale(1);
}

bool FocusPause::isPausing() const {
    // A board loaded since then has its own, unpaused state.
    return pausedBoard_ && pausedBoard_.Get() == Common::ShareInstance();
}

}  // namespace taptail
