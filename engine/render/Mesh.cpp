/*
 * Checks triangle indices and derives vertex normals from the faces. RecalculateNormals relies on
 * HasTriangle before it reads vertices or writes normals, which have the same length.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
    normals.clear();
}

bool Mesh::HasTriangle(std::size_t first) const {
    // Six indices allow a start of 3 but not 4, which would need a seventh.
    if (first + 2 >= triangles.size()) return false;
    for (std::size_t k = first; k < first + 3; ++k)
        if (triangles[k] < 0 || static_cast<std::size_t>(triangles[k]) >= vertices.size())
            return false;
    return true;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        if (!HasTriangle(t)) continue;
        const Vec3 a = vertices[triangles[t]];
        // The cross product's length is twice the triangle's area, so adding it unnormalised
        // weights larger faces more. Swapping two indices of a triangle flips its direction.
        const Vec3 face = Cross(vertices[triangles[t + 1]] - a, vertices[triangles[t + 2]] - a);
        for (std::size_t k = t; k < t + 3; ++k) normals[triangles[k]] += face;
    }
    for (Vec3& normal : normals) {
        const float length = normal.Length();
        // A vertex of degenerate faces only faces the viewer.
        normal = length > 0 ? normal / length : Vec3{0, 0, -1};
    }
}

}  // namespace engine
