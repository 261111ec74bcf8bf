/*
 * Describes a box by two corners and derives the rest; nothing here enforces that min lies below
 * max.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    constexpr Vec2 size() const { return max - min; }
    // Edges count as inside, so a box of zero size still contains its single point.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool operator==(const Bounds2D&) const = default;
};

}  // namespace engine
