#pragma once

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent. Rotation is kept as
// Euler angles in degrees; the game is 2D, so only the angle about the screen
// axis (z) enters the world placement, while x and y are kept for renderers.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 world);
    // World angle about the screen axis, in degrees (not normalised).
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;

    // Rotates about the screen axis by the given degrees.
    void RotateZ(float degrees);
    // The object's own "up" axis in world space.
    Vec2 up() const;
    Vec2 right() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Bumped on every change of this transform or an ancestor's, so that
    // systems mirroring placements (physics bodies) see edits made by code.
    unsigned long long version() const { return version_; }

  private:
    friend class GameObject;
    void Touch();

    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_ = Vec3::One();
    unsigned long long version_ = 0;
};

}  // namespace engine
