#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace taptail {

class MySnake;

// On the snake head: turns the snake on taps, within the turn limits.
class InputController : public engine::Behaviour {
public:
    float lastClickTime = 0;
    float timePerClick = 0.4f;
    float timePerAction = 0.4f;
    float lastDoActionTime = 0;
    engine::Ref<MySnake> snake;
    bool isWaitToTurn = false;
    bool isWaitTurnDirection = false;
    bool isTurnRightNext = false;

    // Turns the snake to the current turn side.
    void SnakeTurn();

protected:
    void Awake() override;
};

}  // namespace taptail
