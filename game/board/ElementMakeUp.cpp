/*
 * Assembles board objects from shared parts: a sprite, a trigger, particles and the class record.
 * AddBody combines AddLook and AddTrigger, and both the sprite and the trigger get their
 * measurements from AreaOf.
 */
#include "game/board/ElementMakeUp.h"

#include "engine/animation/ParticleSystem.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace taptail::makeup {

engine::Vec2 AreaOf(const PlacedElement& element) {
    const engine::Vec2 size = element.placement.size;
    // Both sides must be positive; a size of 3 by 0 is dropped whole for the class default, not
    // mended side by side.
    return size.x > 0 && size.y > 0 ? size : element.elementClass->defaultSize;
}

engine::SpriteRenderer& AddLook(engine::GameObject& object, const std::string& sprite,
                                engine::Vec2 size, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    // Looks made here share one layer, so the order argument is what sets them apart in depth.
    renderer.sortingLayerName = kBoardLayer;
    renderer.sortingOrder = order;
    return renderer;
}

void AddTrigger(engine::GameObject& object, const PlacedElement& element) {
    const engine::Vec2 area = AreaOf(element);
    // The circle fits the shorter side: an ellipse of 2 by 1 gets a radius of 0.5. Other shapes
    // get a box of the full area.
    if (element.object.shape == TiledShape::Ellipse)
        object.AddComponent<engine::CircleCollider2D>(std::min(area.x, area.y) / 2);
    else
        object.AddComponent<engine::BoxCollider2D>(area);
}

void AddBody(engine::GameObject& object, const PlacedElement& element, const std::string& sprite) {
    // A small trigger still shows a whole tile, so the player can see it.
    const engine::Vec2 area = AreaOf(element);
    AddLook(object, sprite, {std::max(area.x, kTileUnits), std::max(area.y, kTileUnits)});
    // AddTrigger works out the area again without the one-tile minimum, so enlarging the sprite
    // does not enlarge what the snake can touch.
    AddTrigger(object, element);
}

ElementClass Class(std::string name, std::string description, ElementClass::Builder build) {
    ElementClass c;
    c.name = std::move(name);
    c.description = std::move(description);
    c.build = std::move(build);
    return c;
}

engine::ParticleSystem& AddParticles(engine::GameObject& object, const ParticleLook& look) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.emissionRate = look.rate;
    particles.startLifetime = look.lifetime;
    particles.startSpeed = look.speed;
    particles.startSize = look.size;
    particles.startColor = look.color;
    return particles;
}

}  // namespace taptail::makeup
