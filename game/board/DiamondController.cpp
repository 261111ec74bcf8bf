#include "game/board/DiamondController.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"

namespace taptail {

// Counts a diamond when a snake head touches it, then destroys it; the destroyed check keeps a
// second contact from counting it twice.
void DiamondController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other) || gameObject().IsDestroyed()) return;
    BoardElement::SetEatTrigger(other.gameObject());
    Common::diamond += 1;
    scene().Destroy(gameObject());
}

}  // namespace taptail
