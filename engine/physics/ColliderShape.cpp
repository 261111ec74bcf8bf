/*
 * Builds box and circle shapes as plain values and measures them. The factories take absolute
 * sizes and raise them to the minimum extent, so the bounds and point tests can rely on positive
 * extents. Non-finite input passes through the factories unchanged in kind, and finite() reports
 * it.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape ColliderShape::Box(Vec2 center, Vec2 size, float angleDegrees) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    Vec2 half{std::max(std::fabs(size.x) * 0.5f, kMinExtent),
              std::max(std::fabs(size.y) * 0.5f, kMinExtent)};
    // A box turned by quarter turns is an upright box with its sides
    // swapped; keeping it upright avoids the rounding of sin and cos, so
    // grid-aligned pieces keep exact edges.
    const float quarters = angleDegrees / 90.0f;
    const float nearest = std::nearbyint(quarters);
    // Size (4, 2) at 270 degrees gives 3 quarters, so half turns from (2, 1) into (1, 2) and the
    // angle stays 0. A NaN or infinite angle fails this test and is stored, where finite() sees
    // it.
    if (std::fabs(quarters - nearest) < 1e-6f) {
        if (static_cast<long long>(nearest) % 2 != 0) std::swap(half.x, half.y);
    } else {
        shape.angle = angleDegrees * kDegToRad;
    }
    shape.halfExtents = half;
    return shape;
}

ColliderShape ColliderShape::Circle(Vec2 center, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Circle;
    shape.center = center;
    // std::max returns its first argument when that is NaN; swapped arguments would hide a NaN
    // radius.
    shape.radius = std::max(std::fabs(radius), kMinExtent);
    return shape;
}

bool ColliderShape::finite() const {
    return std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(halfExtents.x) &&
           std::isfinite(halfExtents.y) && std::isfinite(angle) && std::isfinite(radius);
}

ColliderShape ColliderShape::Collapsed() const {
    return kind == Kind::Circle ? Circle({}, 0) : Box({}, {}, 0);
}

Bounds2D ColliderShape::Bounds() const {
    Vec2 reach{radius, radius};
    if (kind == Kind::Box) {
        const float c = std::fabs(std::cos(angle));
        const float s = std::fabs(std::sin(angle));
        // Half extents (1, 1) at 45 degrees reach about 1.41 on both axes.
        reach = {halfExtents.x * c + halfExtents.y * s, halfExtents.x * s + halfExtents.y * c};
    }
    return {center - reach, center + reach};
}

bool ColliderShape::Contains(Vec2 point) const {
    const Vec2 d = point - center;
    if (kind == Kind::Circle) return d.x * d.x + d.y * d.y <= radius * radius;
    // Into the box's own axes.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float x = d.x * c + d.y * s;
    const float y = -d.x * s + d.y * c;
    return std::fabs(x) <= halfExtents.x && std::fabs(y) <= halfExtents.y;
}

}  // namespace engine
