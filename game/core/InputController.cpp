#include "game/core/InputController.h"

#include "game/core/Common.h"
#include "game/core/MySnake.h"
#include "engine/scene/GameObject.h"

namespace taptail {

void InputController::Awake() {
    if (!snake) snake = gameObject().GetComponent<MySnake>();
}

void InputController::SnakeTurn() {
    MySnake* target = snake.Get();
    if (!target) return;
    const Common* common = Common::ShareInstance();
    if (!common || common->isTurnRight)
        target->TurnRight();
    else
        target->TurnLeft();
}

}  // namespace taptail
