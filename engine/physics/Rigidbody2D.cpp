/*
 * Ties a physics body's lifetime to its component: attaching creates it disabled, activation
 * switches it on and off, detaching destroys it. Calls without a body are harmless, and the type
 * is remembered for the next one.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::Rigidbody2D(RigidbodyType2D type) : type_(type) {}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (body_) body_->SetType(type);
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? body_->velocity() : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Without a body the velocity is dropped, not stored for later.
    if (body_) body_->SetVelocity(velocity);
}

void Rigidbody2D::OnAttached() {
    // Disabled until the object is live.
    body_ = std::make_unique<PhysicsBody>(engine().physics(), transform(), type_, false);
    // Only flags colliders at or below this object for a recheck.
    engine().physics().RigidbodyAdded(gameObject());
}

void Rigidbody2D::OnActivated() {
    if (body_) body_->SetEnabled(true);
}

void Rigidbody2D::OnDeactivated() {
    if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDetached() {
    body_.reset();
}

}  // namespace engine
