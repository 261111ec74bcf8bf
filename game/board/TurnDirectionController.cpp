#include "game/board/TurnDirectionController.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/core/InputController.h"

namespace taptail {

void TurnDirectionController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    if (auto* input = other.gameObject().GetComponent<InputController>())
        input->TurnDirection(isRight);
}

}  // namespace taptail
