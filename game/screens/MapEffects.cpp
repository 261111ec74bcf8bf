/*
 * Describes the map's two short effects as prefabs, each a name and a function that fills in the
 * root object. Both functions go through one shared Build, which puts a flash sprite and a
 * particle system of the same tint on that root, so the effects differ only in their numbers.
 */
#include "game/screens/MapEffects.h"

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/screens/SpriteBurst.h"

namespace taptail {
namespace {

// Above the level buttons, stars and friend pictures, which MapArt draws at 5 to 7.
constexpr int kEffectOrder = 9;

struct MapBurst {
    std::string sprite;
    engine::Color tint;
    float size;
    float seconds;
    float endScale;
    float particleSpeed;
};

void Build(engine::GameObject& root, const MapBurst& burst) {
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = burst.sprite;
    renderer.color = burst.tint;
    renderer.size = {burst.size, burst.size};
    renderer.sortingOrder = kEffectOrder;
    auto& flash = root.AddComponent<SpriteBurst>();
    flash.duration = burst.seconds;
    flash.endScale = burst.endScale;
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    particles.emissionRate = 60;
    // Shorter than the flash, so early particles fade within it: 0.3 of 0.5 seconds for a star.
    particles.startLifetime = burst.seconds * 0.6f;
    particles.startSpeed = burst.particleSpeed;
    particles.startSize = 0.06f;
    particles.startColor = burst.tint;
}

}  // namespace

engine::Prefab MapEffects::StarFill() {
    return {"StarMapSelectionEffect", [](engine::GameObject& root) {
                Build(root, {"Map/Sparkle", {1, 0.85f, 0.25f, 1}, 0.7f, 0.5f, 1.4f, 1.2f});
            }};
}

engine::Prefab MapEffects::ChapterUnlock(int chapter) {
    static const engine::Color kTints[3] = {
        {0.55f, 0.9f, 0.35f, 1}, {1, 0.78f, 0.4f, 1}, {1, 0.45f, 0.2f, 1}};
    // A chapter outside 1 to 3 gets the first tint, though the prefab's name keeps the number
    // given.
    const engine::Color tint = kTints[chapter >= 1 && chapter <= 3 ? chapter - 1 : 0];
    return {"Chapter" + std::to_string(chapter) + "UnlockEffect", [tint](engine::GameObject& root) {
                Build(root, {"Map/UnlockRing", tint, 1.2f, 0.8f, 2.0f, 1.6f});
            }};
}

}  // namespace taptail
