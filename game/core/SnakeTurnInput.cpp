/*
 * Rations a snake's turns: a forced turn is made at once when both time limits allow it, and is
 * otherwise kept as a flag that TakePendingTurns retries on later calls.
 */
#include "game/core/SnakeTurnInput.h"

#include "engine/core/Engine.h"
#include "game/core/Common.h"

namespace taptail {

void SnakeTurnInput::TurnDirection(bool isRight) {
    if (TakeTurnSlot()) {
        Turn(isRight);
        return;
    }
    isWaitTurnDirection = true;
    isTurnRightNext = isRight;
}

bool SnakeTurnInput::TakeTurnSlot() {
    const auto now = static_cast<float>(engine().time().time);
    const bool allowed =
        now - lastClickTime >= timePerClick && now - lastDoActionTime >= timePerAction;
    if (!allowed) return false;
    lastClickTime = now;
    return true;
}

void SnakeTurnInput::TakePendingTurns(const Common& common) {
    // TakeTurnSlot is tested last because success spends the slot, so a blocked snake keeps it.
    if (isWaitToTurn && !common.isCantMove && TakeTurnSlot()) {
        TapTurn();
        isWaitToTurn = false;
    }
    if (isWaitTurnDirection && !common.isCantMove && TakeTurnSlot()) {
        Turn(isTurnRightNext);
        isWaitTurnDirection = false;
    }
}

}  // namespace taptail
