#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// Geometry for a textured mesh: vertices in local units, one texture
// coordinate per vertex (0..1 across the picture, v up), triangles as
// triples of vertex indices and, once computed, one normal per vertex.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    std::vector<Vec3> normals;
    std::string name;

    // Empties the geometry; the name stays.
    void Clear();
    // Area-weighted mean of the faces around each vertex; triangles with an
    // index out of range are left out.
    void RecalculateNormals();
    bool HasTriangle(std::size_t first) const;
};

}  // namespace engine
