#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Camera;

// A component that can veto hits on its element and everything under it
// (a canvas switched off for touches, say). The event system asks every
// filter on the hit element and its ancestors.
class RaycastFilter {
  public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* camera) const = 0;
};

}  // namespace engine
