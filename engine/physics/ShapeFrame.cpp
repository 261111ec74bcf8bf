#include "engine/physics/ShapeFrame.h"

#include "engine/scene/Transform.h"

namespace engine {

ShapeFrame::ShapeFrame(const Transform& collider, const Transform& body)
    : collider_(collider),
      body_(&body),
      angleDegrees_(collider.rotationZ() - body.rotationZ()),
      scale_(collider.lossyScale().xy()) {}

ShapeFrame::ShapeFrame(const Transform& collider)
    : collider_(collider),
      body_(nullptr),
      angleDegrees_(collider.rotationZ()),
      scale_(collider.lossyScale().xy()) {}

Vec2 ShapeFrame::PointToFrame(Vec2 local) const {
    // The common case, a collider on the body's own object, stays exact.
    if (body_ == &collider_) return {local.x * scale_.x, local.y * scale_.y};
    const Vec3 world = collider_.TransformPoint(local);
    if (!body_) return world.xy();
    // The body's inverse point mapping undoes its scale too; a Box2D body has
    // none, so put the scale back. A zero scale axis collapses the children
    // onto the body's origin on that axis, where 0 is the right answer.
    const Vec3 inBody = body_->InverseTransformPoint(world);
    const Vec3 bodyScale = body_->lossyScale();
    return {inBody.x * bodyScale.x, inBody.y * bodyScale.y};
}

}  // namespace engine
