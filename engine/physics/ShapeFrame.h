#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Transform;

// Maps a collider's local units into the frame its shape is built in: the
// frame of the body that carries it (Box2D bodies have a position and an
// angle but no scale), or the world when there is no body.
class ShapeFrame {
  public:
    // The collider's placement seen from the body's object.
    ShapeFrame(const Transform& collider, const Transform& body);
    // The collider's placement in the world.
    explicit ShapeFrame(const Transform& collider);

    Vec2 PointToFrame(Vec2 local) const;
    // The collider's rotation relative to the frame, in degrees.
    float angleDegrees() const { return angleDegrees_; }
    // The collider object's lossy scale, which sizes its shape.
    Vec2 scale() const { return scale_; }

  private:
    const Transform& collider_;
    const Transform* body_;
    float angleDegrees_;
    Vec2 scale_;
};

}  // namespace engine
