#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangular trigger area: size and offset in the object's local units,
// scaled and rotated with the object. Both may change at run time.
class BoxCollider2D : public Collider2D {
  public:
    explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {});

    Vec2 size() const { return size_; }
    // Negative or non-finite sizes are rejected (logged, ignored).
    void SetSize(Vec2 size);

  protected:
    ColliderShape ShapeIn(const ShapeFrame& frame) const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
