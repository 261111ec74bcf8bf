#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace taptail {

// Geometry for a textured mesh: vertices, one texture coordinate per vertex,
// and triangles as triples of vertex indices.
struct Mesh {
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uv;
    std::vector<int> triangles;
};

}  // namespace taptail
