#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A simple particle emitter. While playing with emission enabled it spawns
// `emissionRate` particles a second at its object's position, each flying
// off in a random direction at `startSpeed` until `startLifetime` runs out.
// Particles live in world space: moving the emitter leaves them behind.
// Stopping ends the spawning and lets live particles finish; an object
// switched off drops its particles.
class ParticleSystem : public Behaviour {
  public:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        Color color;
        float size = 0;
    };

    float emissionRate = 10;  // particles per second
    float startLifetime = 1;  // seconds
    float startSpeed = 1;     // world units per second
    float startSize = 0.1f;   // world units
    Color startColor = Color::White();
    int maxParticles = 1000;

    // A new system is playing with emission enabled.
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // The emission switch, kept apart from playing like the engines we mirror.
    bool emissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
    bool isEmitting() const { return playing_ && emissionEnabled_; }

    // Spawns particles at once, whether playing or not (bursts).
    void Emit(int count);
    void Clear();
    const std::vector<Particle>& particles() const { return particles_; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    std::vector<Particle> particles_;
    float spawnDebt_ = 0;  // fractional particles owed by the rate
    bool playing_ = true;
    bool emissionEnabled_ = true;
};

}  // namespace engine
