/*
 * Holds a checked local radius and turns it into a circle in the frame the base class passes in.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeFrame.h"

namespace engine {
namespace {

bool ValidRadius(float radius) {
    return std::isfinite(radius) && radius >= 0;
}

}  // namespace

// An invalid radius leaves the default 0.5, without a log line.
CircleCollider2D::CircleCollider2D(float radius, Vec2 offset) : Collider2D(offset) {
    if (ValidRadius(radius)) radius_ = radius;
}

void CircleCollider2D::SetRadius(float radius) {
    if (!Accept(ValidRadius(radius), "radius") || radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

ColliderShape CircleCollider2D::ShapeIn(const ShapeFrame& frame) const {
    const Vec2 scale = frame.scale();
    // The absolute values keep a mirrored object's radius positive: radius 0.5 under scale (-3, 2)
    // gives 1.5.
    return ColliderShape::Circle(frame.PointToFrame(offset()),
                                 radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace engine
