/*
 * Passes a forced turn to the snake head that enters the trigger.
 */
#include "game/board/TurnDirectionController.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/core/FemaleInputController.h"
#include "game/core/InputController.h"

namespace taptail {

void TurnDirectionController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    engine::GameObject& head = other.gameObject();
    // The two input components are tried in order, so one head gets a single turn call; a head
    // with neither passes through unaffected.
    if (auto* input = head.GetComponent<InputController>())
        input->TurnDirection(isRight);
    else if (auto* female = head.GetComponent<FemaleInputController>())
        female->TurnDirection(isRight);
}

}  // namespace taptail
