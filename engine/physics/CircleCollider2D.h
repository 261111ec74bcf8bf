#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A round trigger area: radius and offset in the object's local units; the
// radius scales with the larger of the object's two scale axes.
class CircleCollider2D : public Collider2D {
  public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {});

    float radius() const { return radius_; }
    // Negative or non-finite radii are rejected (logged, ignored).
    void SetRadius(float radius);

  protected:
    ColliderShape ShapeIn(const ShapeFrame& frame) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
