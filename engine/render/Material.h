#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Drawing settings shared by every renderer that holds the same material, so
// a change made through one renderer shows on all of them.
struct Material {
    // Shift of the main texture's coordinates, in whole-texture units.
    Vec2 mainTextureOffset;
};

}  // namespace engine
