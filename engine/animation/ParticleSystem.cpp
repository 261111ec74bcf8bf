/*
 * Simulates particles in a flat list and spawns new ones at a steady rate. Update ages and moves
 * the live particles, drops the expired ones, and then hands the whole number now due to Emit,
 * which also serves direct bursts and enforces the cap.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Start values are copied into each particle, so later changes affect new ones only. Whatever
// exceeds the cap is dropped, not queued.
void ParticleSystem::Emit(int count) {
    Random& random = engine().random();
    const Vec3 origin = transform().position();
    const float lifetime = std::max(0.0f, startLifetime);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float angle = random.Range(0.0f, 360.0f) * kDegToRad;
        particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * startSpeed, 0,
                              lifetime, startColor, startSize});
    }
}

void ParticleSystem::Clear() {
    particles_.clear();
    spawnDebt_ = 0;
}

void ParticleSystem::Update() {
    const float dt = engine().time().deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += Vec3(p.velocity * dt);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Written as a negated comparison so that a NaN rate is rejected too.
    if (!isEmitting() || !(emissionRate > 0) || !std::isfinite(emissionRate)) {
        spawnDebt_ = 0;
        return;
    }
    // Carries the fraction between frames: at 10 per second and 0.25 second frames, 2.5 are owed,
    // 2 spawn and 0.5 stays, so the next frame reaches 3.
    spawnDebt_ += emissionRate * dt;
    const float whole = std::floor(spawnDebt_);
    spawnDebt_ -= whole;
    // A huge rate or a long frame is bounded by the particle cap.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))));
}

void ParticleSystem::OnDisable() {
    if (!gameObject().activeInHierarchy()) Clear();
}

}  // namespace engine
