#pragma once

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned rectangle of the user interface, from its min corner to its
// max corner (in whichever space its owner says).
struct UiRect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    // Edges count as inside, so abutting buttons leave no gap between them.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace engine
