#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"

class b2World;

namespace engine {

class GameObject;
class PhysicsBody;

// One overlap that began (enter) or ended (exit) between two colliders.
struct TriggerEvent {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool enter = true;
};

// The 2D physics of a scene: Box2D without gravity, sleeping or collision
// response, used for trigger overlaps and velocity movement.
//
// A step first brings the bodies up to date with what code did since the
// last one (moved transforms, colliders created, enabled or resized) and,
// only if there was any such change, updates the overlaps for it; then it
// moves the bodies by their velocities and updates the overlaps once more,
// so the events of a step describe the positions it ended at. Overlaps that
// end because a collider stopped taking part are queued at once. Box2D
// callbacks only queue events; game code hears of them through
// TakeTriggerEvents.
class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float dt);
    std::vector<TriggerEvent> TakeTriggerEvents();

    // Colliders taking part whose shapes overlap the circle, in creation
    // order. Sees objects where their transforms are now.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);

    // Applies pending transform and collider changes to Box2D; steps and
    // queries do this themselves.
    void SyncTransforms();

  private:
    friend class Collider2D;
    friend class PhysicsBody;
    friend class Rigidbody2D;

    b2World& box2d();
    unsigned long long NextSerial() { return nextSerial_++; }
    void Register(PhysicsBody& body);
    void Unregister(PhysicsBody& body);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    // Colliders at or below the object may have to move onto its new body.
    void RigidbodyAdded(const GameObject& object);
    // Code placed, built or enabled something in Box2D since the last
    // overlap update: the next step updates them before moving anything.
    void MarkPlacementChanged() { placementChanged_ = true; }
    // Moves every moving body by its velocity; whether any moved.
    bool Integrate(float dt);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    unsigned long long nextSerial_ = 1;
    bool placementChanged_ = false;
};

}  // namespace engine
