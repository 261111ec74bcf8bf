/*
 * Keeps a row-major grid of wall cells and builds wall pictures from it. Cover marks the cells of
 * a rectangle, QuarterAt picks a piece by looking at neighbouring cells, and Dress creates the
 * piece objects. Dress reads the grid as it stands, so the walls of a board have to be covered
 * before the first is dressed; a neighbour covered later would leave an outer edge inside the
 * joined wall.
 */
#include "game/board/WallTiles.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardPlacement.h"
#include "game/board/ElementMakeUp.h"
#include "game/board/TiledMap.h"

namespace taptail {
namespace {

constexpr float kTile = makeup::kTileUnits;
constexpr float kQuarter = kTile / 2;
// Neighbouring pieces overlap a little, so no seam of ground shows between
// them at any scale.
constexpr float kPieceSize = kQuarter * 1.08f;

// Whole tiles, within a thousandth of a pixel.
bool OnGrid(double pixels, int& tiles) {
    const double t = pixels / BoardScale::kTilePixels;
    tiles = static_cast<int>(std::lround(t));
    return std::fabs(t - tiles) < 1e-3;
}

}  // namespace

// One negative dimension makes the product negative; the clamp then gives an empty grid instead of
// a huge size_t.
WallTiles::WallTiles(const TiledMap& map)
    : columns_(map.width),
      rows_(map.height),
      walls_(static_cast<std::size_t>(std::max(0, map.width * map.height)), false) {}

// Fills the cells one by one and stops at the first failed test, so their values mean something
// only when this returns true. The position may be negative or past the map; Cover does the
// clipping.
bool WallTiles::CellsOf(const TiledObject& wall, Cells& cells) {
    return wall.shape == TiledShape::Rectangle && std::fabs(wall.rotation) < 1e-6 &&
           OnGrid(wall.x, cells.column) && OnGrid(wall.y, cells.row) &&
           OnGrid(wall.width, cells.columns) && OnGrid(wall.height, cells.rows) &&
           cells.columns > 0 && cells.rows > 0;
}

// Cells outside the map are skipped, yet the result is still true. Overlapping rectangles simply
// mark the same cell again.
bool WallTiles::Cover(const TiledObject& wall) {
    Cells cells{};
    if (!CellsOf(wall, cells)) return false;
    for (int r = cells.row; r < cells.row + cells.rows; ++r)
        for (int c = cells.column; c < cells.column + cells.columns; ++c)
            if (c >= 0 && c < columns_ && r >= 0 && r < rows_)
                walls_[static_cast<std::size_t>(r * columns_ + c)] = true;
    return true;
}

bool WallTiles::IsWall(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return false;
    return walls_[static_cast<std::size_t>(row * columns_ + column)];
}

// Each quarter looks outwards from its own corner. For quarter 1 (top-right) of cell (2, 3),
// beside is (3, 3), above is (2, 2) and across is (3, 2); with a wall at (3, 3) but not at (2, 2)
// it gets EdgeAcross, flipped in x. For the bottom quarters "above" is the cell below.
WallTiles::Quarter WallTiles::QuarterAt(int column, int row, int quarter) const {
    const bool right = quarter == 1 || quarter == 3;
    const bool bottom = quarter >= 2;
    const int dx = right ? 1 : -1;
    const int dy = bottom ? 1 : -1;  // rows grow downwards
    const bool beside = IsWall(column + dx, row);
    const bool above = IsWall(column, row + dy);
    const bool across = IsWall(column + dx, row + dy);
    Piece piece = Piece::Fill;
    if (!beside && !above)
        piece = Piece::Corner;
    else if (beside && !above)
        piece = Piece::EdgeAcross;
    else if (!beside && above)
        piece = Piece::EdgeAlong;
    else if (!across)
        piece = Piece::Inner;
    return {piece, right, bottom};
}

std::string WallTiles::SpriteName(Piece piece) {
    switch (piece) {
        case Piece::Corner:
            return "WallCorner";
        case Piece::EdgeAcross:
            return "WallEdgeTop";
        case Piece::EdgeAlong:
            return "WallEdgeSide";
        case Piece::Inner:
            return "WallInner";
        case Piece::Fill:
            return "WallFill";
    }
    return "WallFill";
}

void WallTiles::Dress(engine::GameObject& wall, const TiledObject& rect,
                      const ChapterLook& look) const {
    Cells cells{};
    // The same test as in Cover, so a rectangle refused there keeps its own picture visible.
    if (!CellsOf(rect, cells)) return;
    if (auto* own = wall.GetComponent<engine::SpriteRenderer>()) own->enabled = false;
    engine::Scene& scene = wall.scene();
    // Cell centres from the rectangle's centre, y up.
    const float left = -kTile * static_cast<float>(cells.columns) / 2 + kTile / 2;
    const float top = kTile * static_cast<float>(cells.rows) / 2 - kTile / 2;
    for (int r = 0; r < cells.rows; ++r)
        for (int c = 0; c < cells.columns; ++c)
            for (int q = 0; q < 4; ++q) {
                const Quarter quarter = QuarterAt(cells.column + c, cells.row + r, q);
                engine::GameObject& part = scene.CreateObject("WallPiece", &wall);
                // A quarter's centre lies half a quarter's width from the cell's centre. Rows
                // count downwards while local y points up, hence the subtraction and the reversed
                // sign for flipY.
                part.transform().SetLocalPosition({left + kTile * static_cast<float>(c) +
                                                       (quarter.flipX ? kQuarter : -kQuarter) / 2,
                                                   top - kTile * static_cast<float>(r) +
                                                       (quarter.flipY ? -kQuarter : kQuarter) / 2,
                                                   0});
                auto& renderer = makeup::AddLook(part, look.Sprite(SpriteName(quarter.piece)),
                                                 {kPieceSize, kPieceSize});
                renderer.flipX = quarter.flipX;
                renderer.flipY = quarter.flipY;
            }
}

}  // namespace taptail
