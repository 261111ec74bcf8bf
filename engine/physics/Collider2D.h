#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

class b2Fixture;

namespace engine {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody2D;
class ShapeFrame;

// Base of trigger areas. Every collider is a trigger: overlaps are reported
// to the behaviours of both objects and nothing is ever pushed apart.
//
// A collider rides on the Rigidbody2D of its own object or else of its
// nearest ancestor with one; without any it gets a static body of its own.
// It takes part from the first physics step after it became live (or
// enabled); when it stops being live, is disabled or destroyed, its touching
// overlaps end at once and their exits are queued.
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    // Where the shape sits, in the object's local units.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Kept for authored data; colliders always behave as triggers.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    // The body this collider rides on, or null for a collider on a static
    // body of its own.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the shape, placed where its transform is now, holds the world
    // point; always false while the collider takes no part.
    bool OverlapPoint(Vec2 world) const;
    // The shape's world box, placed where its transform is now.
    Bounds2D bounds() const;

    // Creation order, which orders query results.
    unsigned long long serial() const { return serial_; }

  protected:
    explicit Collider2D(Vec2 offset = {});

    // The collider's geometry in the given frame, from its own settings.
    virtual ColliderShape ShapeIn(const ShapeFrame& frame) const = 0;
    // Settings that change the geometry call this; the physics shape
    // follows before the next step.
    void ShapeChanged() { shapeDirty_ = true; }
    // Logs and returns false for a rejected setting, which is then ignored.
    bool Accept(bool valid, const char* setting) const;

    void OnAttached() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDetached() override;

  private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    bool takesPart() const { return live_ && enabled_; }
    Rigidbody2D* FindRigidbody() const;
    // The shape in the host body's frame, collapsed (and logged) if the
    // placement is not a finite number.
    ColliderShape ShapeOnHost() const;
    // Before a step: builds the fixture, moves it to another body, or
    // updates its shape in place, whichever the changes since need.
    void Synchronize();
    void Rebuild();
    void RemoveFixture();
    // Called by a body that is going away.
    void LoseBody();
    void RecheckBody() { recheckBody_ = true; }
    void Unregister();

    Vec2 offset_;
    PhysicsWorld* world_ = nullptr;
    unsigned long long serial_ = 0;
    bool enabled_ = true;
    bool isTrigger_ = true;
    bool live_ = false;
    bool needsRebuild_ = true;
    bool recheckBody_ = false;  // a Rigidbody2D appeared above
    bool shapeDirty_ = false;
    unsigned long long poseVersion_ = 0;
    PhysicsBody* host_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    std::unique_ptr<PhysicsBody> ownBody_;
    b2Fixture* fixture_ = nullptr;
    ColliderShape builtShape_;
};

}  // namespace engine
