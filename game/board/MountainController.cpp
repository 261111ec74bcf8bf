/*
 * Answers the head entering the trigger with smoke and a lost life.
 */
#include "game/board/MountainController.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/core/ISnakeHead.h"

namespace taptail {

void MountainController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    // A head without an ISnakeHead gets no smoke but still loses the life.
    if (auto* snake = other.gameObject().GetComponent<ISnakeHead>()) snake->AddSmoke();
    BoardElement::LoseLife(other.gameObject());
}

}  // namespace taptail
