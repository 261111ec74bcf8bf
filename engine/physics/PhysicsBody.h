#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/RigidbodyType2D.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;
class Transform;

// One Box2D body mirroring one object's transform. Code moves objects by
// setting their transforms; before a step the body follows any such edit,
// and after it a moving body writes its new position back.
class PhysicsBody {
  public:
    PhysicsBody(PhysicsWorld& world, Transform& transform, RigidbodyType2D type, bool enabled);
    // Takes the attached colliders' fixtures with it (their touching
    // contacts end, which queues trigger exits).
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2Body& body() const { return *body_; }
    const Transform& transform() const { return transform_; }
    unsigned long long serial() const { return serial_; }

    RigidbodyType2D type() const { return type_; }
    void SetType(RigidbodyType2D type);
    void SetEnabled(bool enabled);
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    // A fixture shape was edited in place; its broad-phase box needs refreshing.
    void MarkShapesChanged() { shapesChanged_ = true; }

    // Before a step: follow the transform if code moved it (or refresh the
    // fixtures' boxes after in-place shape edits).
    void PullFromTransform();
    // Moves a moving body by its velocity over dt exactly as Box2D's own
    // step would (including its limit on the distance of one step); whether
    // it moved.
    bool Integrate(float dt);
    // After a step: a body that moved writes its position to the transform,
    // keeping the rotation the code set.
    void PushToTransform();

  private:
    PhysicsWorld& world_;
    Transform& transform_;
    b2Body* body_ = nullptr;
    RigidbodyType2D type_;
    unsigned long long serial_;
    unsigned long long syncedVersion_;
    Vec2 lastPosition_;
    bool shapesChanged_ = false;
    std::vector<Collider2D*> colliders_;
};

}  // namespace engine
