#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Runs inside Box2D's step and fixture removal: it only records, so that no
// game code runs and nothing edits the world while Box2D is iterating.
class TriggerQueue final : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override { Queue(*contact, true); }
    void EndContact(b2Contact* contact) override { Queue(*contact, false); }

    std::vector<TriggerEvent> Take() { return std::exchange(events_, {}); }

  private:
    void Queue(b2Contact& contact, bool enter) {
        events_.push_back(
            {ColliderOf(contact.GetFixtureA()), ColliderOf(contact.GetFixtureB()), enter});
    }

    std::vector<TriggerEvent> events_;
};

class FixtureCollector final : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

}  // namespace

struct PhysicsWorld::Impl {
    TriggerQueue triggers;
    b2World world{b2Vec2(0, 0)};
    // Both in creation order, which keeps every pass deterministic.
    std::vector<PhysicsBody*> bodies;
    std::vector<Collider2D*> colliders;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    // A body standing still must still notice what code moves onto it.
    impl_->world.SetAllowSleeping(false);
    // Sensors get no time-of-impact handling anyway.
    impl_->world.SetContinuousPhysics(false);
    impl_->world.SetContactListener(&impl_->triggers);
}

PhysicsWorld::~PhysicsWorld() = default;

b2World& PhysicsWorld::box2d() {
    return impl_->world;
}

void PhysicsWorld::Register(PhysicsBody& body) {
    impl_->bodies.push_back(&body);
}

void PhysicsWorld::Unregister(PhysicsBody& body) {
    std::erase(impl_->bodies, &body);
}

void PhysicsWorld::Register(Collider2D& collider) {
    impl_->colliders.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    std::erase(impl_->colliders, &collider);
}

void PhysicsWorld::RigidbodyAdded(const GameObject& object) {
    for (Collider2D* collider : impl_->colliders) {
        const GameObject& owner = collider->gameObject();
        if (&owner == &object || owner.IsDescendantOf(object)) collider->RecheckBody();
    }
}

void PhysicsWorld::SyncTransforms() {
    // Indexes: a collider may create its own body while the lists are walked.
    for (std::size_t i = 0; i < impl_->colliders.size(); ++i) impl_->colliders[i]->Synchronize();
    for (std::size_t i = 0; i < impl_->bodies.size(); ++i) impl_->bodies[i]->PullFromTransform();
}

void PhysicsWorld::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0) {
        Log::Error("Physics step skipped: invalid time step " + std::to_string(dt));
        return;
    }
    SyncTransforms();
    // A step of zero length only updates the overlaps. Every body is a
    // sensor with a fixed rotation, no gravity and no damping, so Box2D's own
    // step would do no more than move the bodies by their velocities between
    // two such updates; the first one is needed only to see what code did
    // before the step (a teleport, a collider built or enabled), and the
    // second reports the overlaps of the positions reached in the step that
    // made them.
    if (std::exchange(placementChanged_, false))
        impl_->world.Step(0, kVelocityIterations, kPositionIterations);
    if (Integrate(dt)) {
        impl_->world.Step(0, kVelocityIterations, kPositionIterations);
        placementChanged_ = false;
    }
    for (PhysicsBody* body : impl_->bodies) body->PushToTransform();
}

bool PhysicsWorld::Integrate(float dt) {
    bool moved = false;
    for (PhysicsBody* body : impl_->bodies) moved |= body->Integrate(dt);
    return moved;
}

std::vector<TriggerEvent> PhysicsWorld::TakeTriggerEvents() {
    return impl_->triggers.Take();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius) {
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0) {
        Log::Error("OverlapCircleAll needs a finite center and a radius of at least 0");
        return {};
    }
    SyncTransforms();
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform placement(b2Vec2(center.x, center.y), b2Rot(0));
    b2AABB box;
    circle.ComputeAABB(&box, placement, 0);
    FixtureCollector collector;
    impl_->world.QueryAABB(&collector, box);

    std::vector<Collider2D*> hits;
    for (b2Fixture* fixture : collector.found)
        if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, placement,
                          fixture->GetBody()->GetTransform()))
            hits.push_back(ColliderOf(fixture));
    std::sort(hits.begin(), hits.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    return hits;
}

}  // namespace engine
