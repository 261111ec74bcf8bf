/*
 * Builds a 4 by 4 vertex grid whose inner lines bound the middle cell, and rewrites the mesh on
 * each rebuild. Positions come from the sizes, pivot and offset, while texture coordinates come
 * from the sprite and from how far the cell overhangs the frame. Both are pushed in the same row
 * and column order that the fixed triangle list indexes.
 */
#include "game/util/InOutSprite.h"

#include <algorithm>
#include <vector>

#include "game/util/SpriteHelper.h"

namespace taptail {
namespace {

constexpr int kGrid = 4;

std::array<int, 54> MakeTriangles() {
    // Nine cells of two triangles with three corners each make 54 indices.
    std::array<int, 54> triangles{};
    std::size_t k = 0;
    for (int row = 0; row < kGrid - 1; ++row) {
        for (int column = 0; column < kGrid - 1; ++column) {
            const int i = kGrid * row + column;
            // i + 4 is the vertex directly above i. Cell 0 gives 0, 4, 1 and 1, 4, 5, both
            // clockwise with y up.
            for (int corner : {i, i + 4, i + 1, i + 1, i + 4, i + 5}) triangles[k++] = corner;
        }
    }
    return triangles;
}

// The share of the cell that lies past an edge, 0 when none does.
float Overhang(float past, float cellSize) {
    // The size check also avoids dividing by zero when the cell is closed.
    return past > 0 && cellSize > 0 ? past / cellSize : 0;
}

}  // namespace

const std::array<int, 54>& InOutSprite::Triangles() {
    static const std::array<int, 54> triangles = MakeTriangles();
    return triangles;
}

float InOutSprite::InnerSize() const {
    return (innerSize.x + innerSize.y) / 2;
}

void InOutSprite::SetInnerSize(float size) {
    // Written so that NaN closes the hole too.
    const float side = size > 0 ? size : 0;
    innerSize = {side, side};
    Rebuild();
}

void InOutSprite::Rebuild() {
    MeshBehaviour::Rebuild();
    // The renderer is already updated by now; without a sprite name the mesh keeps its previous
    // geometry.
    if (Sprite().name.empty()) return;
    engine::Mesh* mesh = GetMesh();
    if (!mesh) return;

    const engine::Vec2 corner = PivotHelper::GetPosition(pivot, outerSize.x, outerSize.y);
    const float left = corner.x, right = corner.x + outerSize.x;
    const float bottom = corner.y, top = corner.y + outerSize.y;
    // With outer width 10, inner width 5, left -5 and no offset, the cell runs from -2.5 to 2.5.
    const float innerLeft = left + innerPosition.x + (outerSize.x - innerSize.x) / 2;
    const float innerRight = innerLeft + innerSize.x;
    const float innerBottom = bottom + innerPosition.y + (outerSize.y - innerSize.y) / 2;
    const float innerTop = innerBottom + innerSize.y;

    // Clamping keeps the grid lines in order when the cell leaves the frame. It requires left <=
    // right, so outerSize must not be negative.
    const float xs[kGrid] = {left, std::clamp(innerLeft, left, right),
                             std::clamp(innerRight, left, right), right};
    const float ys[kGrid] = {bottom, std::clamp(innerBottom, bottom, top),
                             std::clamp(innerTop, bottom, top), top};

    NineCellMargins margins;
    // Measured from the unclamped edges: moving that cell by 4 puts its right edge at 6.5, 1.5
    // past the frame, so the margin is 1.5 / 5 = 0.3.
    margins.left = Overhang(left - innerLeft, innerSize.x);
    margins.right = Overhang(innerRight - right, innerSize.x);
    margins.bottom = Overhang(bottom - innerBottom, innerSize.y);
    margins.top = Overhang(innerTop - top, innerSize.y);
    // Without a texture the frame is drawn in its colour alone.
    NineCellUvs uvs;
    SpriteHelper::GetNineCellUvs(Sprite(), margins, uvs);
    const float us[kGrid] = {uvs.uLeft, uvs.uMid3, uvs.uMid4, uvs.uRight};
    const float vs[kGrid] = {uvs.vBottom, uvs.vMid1, uvs.vMid2, uvs.vTop};

    // The mesh is reused between rebuilds, so old vertices must go before new ones are appended.
    mesh->Clear();
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            mesh->vertices.push_back({xs[column], ys[row], 0});
            mesh->uv.push_back({us[column], vs[row]});
        }
    }
    mesh->triangles.assign(Triangles().begin(), Triangles().end());
    mesh->RecalculateNormals();
}

}  // namespace taptail
