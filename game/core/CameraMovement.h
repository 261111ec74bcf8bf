#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace taptail {

// On the level map's camera: keeps the camera level with the scrolling list
// of levels. The list is a user-interface rectangle; the map binds
// `container` to a function that reads the list's anchored y.
class CameraMovement : public engine::Behaviour {
  public:
    // The scrolling container's anchored y, in UI units.
    std::function<float()> container;
    // World units per UI unit of scrolling.
    float distance = 0.009676647f;

    // The container's anchored y at which the camera stands at y 0; each map
    // layout sets its own.
    float topAnchoredY = 4150;

    // Sets the camera's y from the container's anchored y, keeping x and z.
    void CameraPosUpdate();
};

}  // namespace taptail
