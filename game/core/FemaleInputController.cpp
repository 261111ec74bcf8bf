/*
 * Turns the second snake from the first touch of a frame. Update serves waiting turns, then passes
 * a new tap through TapCounts, and either turns at once or leaves the tap waiting when no turn
 * slot is free. Common carries the pause, tussock and used-tap state shared with the player's
 * input.
 */
#include "game/core/FemaleInputController.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/core/Common.h"
#include "game/core/FemaleSnake.h"

namespace taptail {

void FemaleInputController::Awake() {
    if (!snake) snake = gameObject().GetComponent<FemaleSnake>();
}

void FemaleInputController::Turn(bool isRight) {
    FemaleSnake* target = snake.Get();
    if (!target) return;
    if (isRight)
        target->TurnRight();
    else
        target->TurnLeft();
}

void FemaleInputController::TapTurn() {
    Turn(snake->isTurnRight);
}

void FemaleInputController::CancelTurns() {
    isWaitToTurn = false;
    isWaitTurnDirection = false;
}

void FemaleInputController::Update() {
    const Common* common = Common::ShareInstance();
    if (!common || !snake) return;
    // Comes before the touch checks, so a waiting turn is served in frames without a tap too.
    TakePendingTurns(*common);
    const engine::Input& input = engine().input();
    if (input.touchCount() == 0) return;
    const engine::Touch touch = input.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began || input.IsPointerOverUI(touch.position)) return;
    if (!TapCounts()) return;
    if (TakeTurnSlot())
        TapTurn();
    else
        isWaitToTurn = true;
}

// The order matters: a blocked or swallowed tap returns before it can arm the snake, and the
// arming tap leaves the tussock state alone.
bool FemaleInputController::TapCounts() {
    Common* common = Common::ShareInstance();
    if (common->isGameOver || common->isMapCompleted) return false;
    // Like the player's: a paused board (the menu, a turning gate) takes no
    // turns, or the head would turn where it stands.
    if (common->isGamePause || common->isGateTurning) return false;
    if (common->isCantMove || common->IsTapSwallowed()) return false;
    if (!snake->isStart) {
        snake->isStart = true;
        return false;
    }
    if (common->isInTussock) {
        common->isInTussock = false;
        common->SwallowTap();
        return false;
    }
    return true;
}

}  // namespace taptail
