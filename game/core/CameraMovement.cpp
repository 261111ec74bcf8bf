/*
 * Turns the list's scroll offset into a camera height each time CameraPosUpdate is called.
 */
#include "game/core/CameraMovement.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace taptail {

void CameraMovement::CameraPosUpdate() {
    if (!container) {
        engine::Log::Error("CameraMovement has no container to follow");
        return;
    }
    engine::Vec3 position = transform().position();
    // With the defaults, a container at 4250 puts the camera at about -0.97.
    position.y = -distance * (container() - topAnchoredY);
    transform().SetPosition(position);
}

}  // namespace taptail
