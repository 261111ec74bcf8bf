/*
 * Spins the sign a fixed angle on each update and shows it by the current turn side.
 */
#include "game/board/ReverseSymbolController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Common.h"

namespace taptail {

void ReverseSymbolController::Update() {
    transform().RotateZ(kDegreesPerFrame);
    const Common* common = Common::ShareInstance();
    // Only the renderer is switched, so Update goes on and can show the sign again.
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>())
        renderer->enabled = common && !common->isTurnRight;
}

}  // namespace taptail
