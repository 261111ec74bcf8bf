#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/board/BoardElementRegistry.h"
#include "game/board/BoardPlacement.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// The pieces board classes are made of: looks, trigger areas and the class
// record itself.
namespace taptail::makeup {

// The sorting layer of board elements.
inline const std::string kBoardLayer = "Board";
// The names of the four facings of direction properties, by index.
inline const std::vector<std::string> kDirections = {"Left", "Right", "Top", "Down"};

// The element's area: its Tiled size, or its class's default for points.
engine::Vec2 AreaOf(const PlacedElement& element);

engine::SpriteRenderer& AddLook(engine::GameObject& object, const std::string& sprite,
                                engine::Vec2 size, int order = 0);

// How a small decorative particle effect looks.
struct ParticleLook {
    float rate;      // particles per second
    float lifetime;  // seconds
    float speed;     // world units per second
    float size;      // world units
    engine::Color color;
};

engine::ParticleSystem& AddParticles(engine::GameObject& object, const ParticleLook& look);

// The element's trigger area: its Tiled shape, a circle for ellipses.
void AddTrigger(engine::GameObject& object, const PlacedElement& element);

// One tile, in world units.
inline constexpr float kTileUnits =
    BoardScale::kTilePixels / static_cast<float>(BoardScale::kPixelsPerUnit);

// A sprite the size of its area (at least a tile each way) and a trigger:
// the make-up of most elements.
void AddBody(engine::GameObject& object, const PlacedElement& element, const std::string& sprite);

ElementClass Class(std::string name, std::string description, ElementClass::Builder build);

}  // namespace taptail::makeup
