#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace taptail {

// Put on a canvas to switch touches on its elements off and on without
// touching each element (popups behind a dimmer, say).
class IgnoreRaycast : public engine::Component, public engine::RaycastFilter {
  public:
    bool interactable = true;

    bool IsRaycastLocationValid(engine::Vec2 /*screenPoint*/,
                                const engine::Camera* /*camera*/) const override {
        return interactable;
    }
};

}  // namespace taptail
