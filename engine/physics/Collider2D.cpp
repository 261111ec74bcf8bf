/*
 * Keeps one Box2D sensor fixture in step with the object's transform, its settings and the nearest
 * usable rigidbody above it. Activation and enabling only raise needsRebuild_; Synchronize later
 * decides between leaving the fixture alone, editing its shape in place and a full Rebuild. The
 * fixture sits on the rigidbody's body or, without one, on a static body the collider owns.
 * Removal happens at once and goes through RemoveFixture, which also clears the cached host.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeFrame.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Writes the shape into a Box2D shape of its kind; used both to build a
// fixture and to edit one in place, which keeps its contacts (no spurious
// exit and enter when a collider is resized while overlapping).
void Apply(const ColliderShape& shape, b2Shape& target) {
    // The downcasts are unchecked: target must already be of the type that shape.kind names.
    if (shape.kind == ColliderShape::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(target);
        circle.m_p.Set(shape.center.x, shape.center.y);
        circle.m_radius = shape.radius;
        return;
    }
    auto& box = static_cast<b2PolygonShape&>(target);
    box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, {shape.center.x, shape.center.y},
                 shape.angle);
    // No skin: a box overlaps exactly what its size covers.
    box.m_radius = 0;
}

}  // namespace

Collider2D::Collider2D(Vec2 offset) {
    if (IsFinite(offset)) offset_ = offset;
}

// Both calls do nothing if OnDetached has already run.
Collider2D::~Collider2D() {
    RemoveFixture();
    Unregister();
}

bool Collider2D::Accept(bool valid, const char* setting) const {
    if (!valid)
        Log::Error(std::string("Collider on '") + gameObject().name() + "' ignored an invalid " +
                   setting);
    return valid;
}

void Collider2D::SetOffset(Vec2 offset) {
    if (!Accept(IsFinite(offset), "offset") || offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Enabling takes effect at the next Synchronize, while disabling removes the fixture
    // immediately.
    if (enabled)
        needsRebuild_ = true;
    else
        RemoveFixture();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The cached rigidbody is set only while a fixture exists; otherwise the parents are searched.
    return fixture_ ? rigidbody_ : FindRigidbody();
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    // Works from the current transform rather than the fixture, so moves not yet synchronized
    // count.
    return takesPart() && ShapeIn(ShapeFrame(transform())).Contains(world);
}

Bounds2D Collider2D::bounds() const {
    return ShapeIn(ShapeFrame(transform())).Bounds();
}

void Collider2D::OnAttached() {
    world_ = &engine().physics();
    serial_ = world_->NextSerial();
    world_->Register(*this);
}

void Collider2D::OnActivated() {
    live_ = true;
    needsRebuild_ = true;
}

void Collider2D::OnDeactivated() {
    live_ = false;
    RemoveFixture();
}

void Collider2D::OnDetached() {
    RemoveFixture();
    Unregister();
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    // The search starts at the collider's own object and the nearest match wins; a Rigidbody2D
    // that has no physics body yet is passed over.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (Rigidbody2D* body = o->GetComponent<Rigidbody2D>(); body && body->physicsBody())
            return body;
    return nullptr;
}

// Needs host_ to be set. The shape is expressed relative to the host, so it stays the same when
// both move together.
ColliderShape Collider2D::ShapeOnHost() const {
    const ColliderShape shape = ShapeIn(ShapeFrame(transform(), host_->transform()));
    if (shape.finite()) return shape;
    Log::Error("Collider on '" + gameObject().name() +
               "' has a non-finite placement; it shrinks to a point on its body");
    return shape.Collapsed();
}

void Collider2D::Synchronize() {
    if (!takesPart()) return;
    const unsigned long long version = transform().version();
    const bool moved = version != poseVersion_;
    // Re-parenting shows as a transform change; a new Rigidbody2D above
    // raises recheckBody_.
    if (fixture_ && (moved || recheckBody_) && FindRigidbody() != rigidbody_) needsRebuild_ = true;
    recheckBody_ = false;
    if (needsRebuild_ || !fixture_) {
        Rebuild();
        return;
    }
    if (!moved && !shapeDirty_) return;
    poseVersion_ = version;
    shapeDirty_ = false;
    const ColliderShape shape = ShapeOnHost();
    // A collider carried along by its body gets a new transform version but can keep an equal
    // relative shape; the fixture is then left untouched.
    if (shape == builtShape_) return;
    builtShape_ = shape;
    Apply(shape, *fixture_->GetShape());
    host_->MarkShapesChanged();
}

void Collider2D::Rebuild() {
    // Must come first, because it clears the host and rigidbody that are chosen next.
    RemoveFixture();
    rigidbody_ = FindRigidbody();
    if (rigidbody_) {
        host_ = rigidbody_->physicsBody();
    } else {
        ownBody_ =
            std::make_unique<PhysicsBody>(*world_, transform(), RigidbodyType2D::Static, true);
        host_ = ownBody_.get();
    }
    builtShape_ = ShapeOnHost();

    // Box2D clones the shape in CreateFixture, so these locals need not outlive the call.
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape& shape = builtShape_.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape&>(circle)
                                                                     : static_cast<b2Shape&>(box);
    Apply(builtShape_, shape);
    b2FixtureDef def;
    def.shape = &shape;
    // A sensor reports overlaps without pushing anything, and zero density adds no mass to the
    // host.
    def.isSensor = true;
    def.density = 0;
    // Leads from a Box2D fixture back to this collider, so the fixture must not outlive it.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = host_->body().CreateFixture(&def);
    host_->Attach(*this);
    world_->MarkPlacementChanged();

    // Records the transform just built from, so the next Synchronize does not repeat the work.
    poseVersion_ = transform().version();
    needsRebuild_ = false;
    shapeDirty_ = false;
}

void Collider2D::RemoveFixture() {
    if (!fixture_) return;
    b2Fixture* fixture = fixture_;
    // Cleared before the destruction, which can run contact callbacks; a nested call then returns
    // early.
    fixture_ = nullptr;
    host_->Detach(*this);
    // Ends the fixture's touching contacts, which queues their exits.
    host_->body().DestroyFixture(fixture);
    host_ = nullptr;
    rigidbody_ = nullptr;
    // Released last: host_ may point to this body, and the fixture has to be destroyed through it.
    ownBody_.reset();
}

void Collider2D::LoseBody() {
    RemoveFixture();
    // The next Synchronize then looks for another rigidbody or falls back to an own static body.
    needsRebuild_ = true;
}

void Collider2D::Unregister() {
    // Null before attachment and after the first call, so repeated calls do nothing.
    if (!world_) return;
    world_->Unregister(*this);
    world_ = nullptr;
}

}  // namespace engine
