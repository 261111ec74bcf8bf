#pragma once

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace taptail {

// The head effects both snakes of a board share: the helmet sparkle and
// the eager face when uneaten food is within reach.
struct SnakeHeadEffects {
    SnakeHeadEffects() = delete;

    static constexpr float kFoodSenseRadius = 0.35f;

    // The helmet object's sparkle (its own particle system) and ring (its
    // first child's).
    static void FindHelmetEffects(engine::GameObject* helmet,
                                  engine::Ref<engine::ParticleSystem>& star,
                                  engine::Ref<engine::ParticleSystem>& ring);
    // Switches both on or off when they do not already show `wearing`.
    static void ShowHelmet(bool wearing, engine::ParticleSystem* star,
                           engine::ParticleSystem* ring);
    // Uneaten food (or reverse food while the run goes on) near the head sets
    // its animator's "SnakeSeeFood"; isNearFood remembers the last value.
    static void SenseFood(engine::GameObject& head, bool& isNearFood);
};

}  // namespace taptail
