/*
 * Finds the input controller and calls its SnakeTurn at each tick of the timer.
 */
#include "game/tutorials/AutoPlayGame.h"

#include "engine/scene/Scene.h"
#include "game/core/InputController.h"

namespace taptail {

void AutoPlayGame::Start() {
    userInput = scene().FindObjectOfType<InputController>();
    // The timer's callback checks this reference before it uses the component.
    engine::Ref<AutoPlayGame> self(this);
    timer_.Play([self] {
        if (self) self->Tap();
    });
}

void AutoPlayGame::Tap() {
    // A tick without a controller is spent on searching, so the turn comes with the next one.
    if (!userInput) {
        userInput = scene().FindObjectOfType<InputController>();
        return;
    }
    userInput->SnakeTurn();
}

}  // namespace taptail
