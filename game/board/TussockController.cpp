#include "game/board/TussockController.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"

namespace taptail {

void TussockController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    // The snake stands while the flag is set; the next tap clears it.
    if (Common* common = Common::ShareInstance()) common->isInTussock = true;
}

}  // namespace taptail
