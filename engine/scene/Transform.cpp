/*
 * Derives world placement from local placement and converts it back. No world value is stored:
 * position(), rotationZ() and lossyScale() climb through parent() to the root on each call, so
 * results follow the current tree and cost grows with depth. The world setters convert into the
 * parent's frame and hand over to the local setters, which store the value and then call Touch().
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Quarter turns are exact so that pieces moving along the four facings never
// drift sideways through rounding of sin and cos.
void SinCos(float degrees, float& s, float& c) {
    const float quarters = degrees / 90.0f;
    const float nearest = std::nearbyint(quarters);
    if (std::fabs(quarters - nearest) < 1e-6f) {
        static constexpr float kSin[4] = {0, 1, 0, -1};
        // The second % brings negative turns into 0..3: -90 degrees gives nearest -1, then q = 3,
        // so s = -1 and c = kSin[0] = 0. Cosine is the sine one quarter further on.
        const int q = ((static_cast<int>(nearest) % 4) + 4) % 4;
        s = kSin[q];
        c = kSin[(q + 1) % 4];
        return;
    }
    const float r = degrees * kDegToRad;
    s = std::sin(r);
    c = std::cos(r);
}

Vec2 Rotate(Vec2 v, float degrees) {
    float s, c;
    SinCos(degrees, s, c);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Descendants are bumped too, because their world placement is computed through this transform
// even though their local values stay the same.
void Transform::Touch() {
    ++version_;
    for (GameObject* child : owner_.children()) child->transform().Touch();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    Touch();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 scaled = local.Scaled(lossyScale());
    const Vec2 rotated = Rotate(scaled.xy(), rotationZ());
    const Vec3 origin = position();
    return {origin.x + rotated.x, origin.y + rotated.y, origin.z + scaled.z};
}

// Undoes TransformPoint in reverse order: remove the origin, turn back, then divide by the scale.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 origin = position();
    const Vec2 unrotated = Rotate((world - origin).xy(), -rotationZ());
    const Vec3 scale = lossyScale();
    // An axis scaled to 0 has no inverse, so its local coordinate becomes 0 instead of infinity or
    // NaN.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(unrotated.x, scale.x), div(unrotated.y, scale.y), div(world.z - origin.z, scale.z)};
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotationZ() const {
    const Transform* p = parent();
    return localEuler_.z + (p ? p->rotationZ() : 0.0f);
}

// Under a parent at 90 degrees, asking for 30 stores a local angle of -60.
void Transform::SetRotationZ(float worldDegrees) {
    const Transform* p = parent();
    Vec3 e = localEuler_;
    e.z = worldDegrees - (p ? p->rotationZ() : 0.0f);
    SetLocalEulerAngles(e);
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    e.z = NormalizeDegrees(rotationZ());
    return e;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? localScale_.Scaled(p->lossyScale()) : localScale_;
}

void Transform::RotateZ(float degrees) {
    Vec3 e = localEuler_;
    e.z += degrees;
    SetLocalEulerAngles(e);
}

Vec2 Transform::up() const {
    return Rotate({0, 1}, rotationZ());
}
Vec2 Transform::right() const {
    return Rotate({1, 0}, rotationZ());
}

}  // namespace engine
