#include "game/board/TurnDirectionController.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/core/SnakeTurnInput.h"

namespace taptail {

void TurnDirectionController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    engine::GameObject& head = other.gameObject();
    // Either snake's input: the player's or the second snake's.
    if (auto* input = head.GetComponent<SnakeTurnInput>()) input->TurnDirection(isRight);
}

}  // namespace taptail
