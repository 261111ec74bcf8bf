#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/Bounds2D.h"

namespace engine {

// The geometry of one collider in a given frame (a body's or the world's),
// kept as plain values so that a change can be detected by comparison and
// applied to the physics shape in place.
struct ColliderShape {
    enum class Kind { Box, Circle };

    // Shapes never shrink below this, so a collider scaled to zero stays a
    // valid (tiny) shape instead of a degenerate one.
    static constexpr float kMinExtent = 1e-4f;

    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 halfExtents;  // box
    float angle = 0;   // box, radians; quarter turns are folded into halfExtents
    float radius = 0;  // circle

    static ColliderShape Box(Vec2 center, Vec2 size, float angleDegrees);
    static ColliderShape Circle(Vec2 center, float radius);

    bool finite() const;
    // The smallest shape of this kind at the frame's origin.
    ColliderShape Collapsed() const;

    Bounds2D Bounds() const;
    // Points on the outline count as inside.
    bool Contains(Vec2 point) const;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
