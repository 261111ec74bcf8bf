#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/physics/RigidbodyType2D.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsBody;

// Gives its object a physics body that carries the colliders of the object
// and of its descendants (down to the next Rigidbody2D). Dynamic and
// Kinematic bodies move by their velocity, in world units per second, and
// write their position to the transform after each physics step; setting
// the transform moves the body before the next one. There is no gravity and
// no collision response, and the rotation is whatever code sets.
class Rigidbody2D : public Component {
  public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    // Zero for a static body, which ignores velocities.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);

  protected:
    void OnAttached() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDetached() override;

  private:
    friend class Collider2D;
    // Null once the component is detached.
    PhysicsBody* physicsBody() const { return body_.get(); }

    RigidbodyType2D type_;
    std::unique_ptr<PhysicsBody> body_;
};

}  // namespace engine
