#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Every fixture is a sensor, so nothing pushes a body: a dynamic body with
// no gravity moves exactly as a kinematic one. Kinematic bodies are built
// dynamic because Box2D finds no contacts between kinematic and static
// bodies, and trigger areas on kinematic movers must still meet the board.
b2BodyType ToBox2D(RigidbodyType2D type) {
    return type == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, Transform& transform, RigidbodyType2D type,
                         bool enabled)
    : world_(world),
      transform_(transform),
      type_(type),
      serial_(world.NextSerial()),
      // Never a real version, so the first pull places the body.
      syncedVersion_(~0ull) {
    b2BodyDef def;
    def.type = ToBox2D(type);
    def.gravityScale = 0;
    def.allowSleep = false;
    def.fixedRotation = true;
    def.enabled = enabled;
    body_ = world.box2d().CreateBody(&def);
    PullFromTransform();
    world.Register(*this);
}

PhysicsBody::~PhysicsBody() {
    // A copy: each collider detaches itself while the list is walked.
    const std::vector<Collider2D*> attached = colliders_;
    for (Collider2D* collider : attached) collider->LoseBody();
    world_.Unregister(*this);
    world_.box2d().DestroyBody(body_);
}

void PhysicsBody::SetType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (body_->GetType() == ToBox2D(type)) return;
    body_->SetType(ToBox2D(type));
    world_.MarkPlacementChanged();
}

void PhysicsBody::SetEnabled(bool enabled) {
    if (body_->IsEnabled() == enabled) return;
    body_->SetEnabled(enabled);
    if (enabled) world_.MarkPlacementChanged();
}

Vec2 PhysicsBody::velocity() const {
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsBody::SetVelocity(Vec2 velocity) {
    if (!IsFinite(velocity)) {
        Log::Error("Ignored a non-finite velocity for '" + transform_.gameObject().name() + "'");
        return;
    }
    // A static body keeps still whatever it is told.
    if (type_ == RigidbodyType2D::Static) return;
    body_->SetLinearVelocity({velocity.x, velocity.y});
}

void PhysicsBody::Attach(Collider2D& collider) {
    colliders_.push_back(&collider);
}

void PhysicsBody::Detach(Collider2D& collider) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider),
                     colliders_.end());
}

void PhysicsBody::PullFromTransform() {
    const unsigned long long version = transform_.version();
    if (version == syncedVersion_ && !shapesChanged_) return;
    shapesChanged_ = false;
    b2Vec2 position = body_->GetPosition();
    float angle = body_->GetAngle();
    if (version != syncedVersion_) {
        syncedVersion_ = version;
        const Vec3 p = transform_.position();
        const float degrees = transform_.rotationZ();
        if (IsFinite(p.xy()) && std::isfinite(degrees)) {
            position.Set(p.x, p.y);
            angle = degrees * kDegToRad;
        } else {
            Log::Error("'" + transform_.gameObject().name() +
                       "' has a non-finite placement; its body stays where it was");
        }
    }
    // Also refreshes the fixtures' broad-phase boxes.
    body_->SetTransform(position, angle);
    lastPosition_ = {position.x, position.y};
    world_.MarkPlacementChanged();
}

bool PhysicsBody::Integrate(float dt) {
    if (body_->GetType() != b2_dynamicBody || !body_->IsEnabled()) return false;
    b2Vec2 velocity = body_->GetLinearVelocity();
    if (velocity.x == 0 && velocity.y == 0) return false;
    // Box2D's island solver, term for term: no forces or damping change the
    // velocity, a step longer than its limit is shortened and the shortened
    // velocity kept, and the centre is the body's origin.
    const b2Vec2 translation = dt * velocity;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
        velocity *= b2_maxTranslation / translation.Length();
        body_->SetLinearVelocity(velocity);
    }
    b2Vec2 position = body_->GetPosition();
    position += dt * velocity;
    body_->SetTransform(position, body_->GetAngle());
    return true;
}

void PhysicsBody::PushToTransform() {
    if (type_ == RigidbodyType2D::Static || !body_->IsEnabled()) return;
    const b2Vec2 p = body_->GetPosition();
    const Vec2 now{p.x, p.y};
    if (now == lastPosition_) return;
    lastPosition_ = now;
    const Vec3 current = transform_.position();
    transform_.SetPosition({now.x, now.y, current.z});
    syncedVersion_ = transform_.version();
}

}  // namespace engine
