/*
 * Holds a checked local size and turns it into a box in the frame the base class passes in.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeFrame.h"

namespace engine {
namespace {

bool ValidSize(Vec2 size) {
    return IsFinite(size) && size.x >= 0 && size.y >= 0;
}

}  // namespace

// An invalid size leaves the default 1 by 1, without a log line.
BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : Collider2D(offset) {
    if (ValidSize(size)) size_ = size;
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (!Accept(ValidSize(size), "size") || size == size_) return;
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider2D::ShapeIn(const ShapeFrame& frame) const {
    const Vec2 scale = frame.scale();
    // A size of (2, 1) under scale (3, 2) is passed on as (6, 2).
    return ColliderShape::Box(frame.PointToFrame(offset()), {size_.x * scale.x, size_.y * scale.y},
                              frame.angleDegrees());
}

}  // namespace engine
