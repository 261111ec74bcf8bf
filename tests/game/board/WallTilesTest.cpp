/*
 * Checks how wall rectangles from a map become a grid of cells and how each cell is drawn as four
 * quarter pieces. Cover marks the cells of a rectangle that fits the grid and refuses others;
 * QuarterAt then picks a piece and its flips from the neighbouring cells, and Dress hangs the
 * pieces on a wall object. All walls must be covered before any is dressed or queried, because a
 * later neighbour changes the piece.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/board/TiledMap.h"
#include "game/board/WallTiles.h"

namespace taptail {
namespace {

using Piece = WallTiles::Piece;

// Turns cells into the pixel rectangle a map object holds, at 30 pixels per cell, measured from
// the top left corner.
TiledObject CellRect(int column, int row, int columns, int rows) {
    TiledObject wall;
    wall.x = column * 30;
    wall.y = row * 30;
    wall.width = columns * 30;
    wall.height = rows * 30;
    return wall;
}

// A 9 x 16 board with an L of walls along the top and down the left edge,
// and a short bar in the middle:
//   row 0:  X X X X . . . . .
//   row 1:  X . . . . . . . .
//   row 2:  X . . X X X . . .
WallTiles BoardWalls() {
    TiledMap map;
    map.width = 9;
    map.height = 16;
    WallTiles walls(map);
    EXPECT_TRUE(walls.Cover(CellRect(0, 0, 4, 1)));
    EXPECT_TRUE(walls.Cover(CellRect(0, 1, 1, 2)));
    EXPECT_TRUE(walls.Cover(CellRect(3, 2, 3, 1)));
    return walls;
}

// Quarters count 0 top left, 1 top right, 2 bottom left, 3 bottom right, and the flips mirror one
// drawing into the other places. At cell (0, 0), quarter 3 has walls to the right and below but
// none on the diagonal (1, 1), so it takes the inner corner; quarter 0 has no wall on either side
// and takes the outer one.
TEST(WallTiles, EachQuarterTakesItsPieceFromItsNeighbours) {
    const WallTiles walls = BoardWalls();
    struct Case {
        int column, row, quarter;
        Piece piece;
        bool flipX, flipY;
        const char* what;
    };
    const Case cases[] = {
        {0, 0, 0, Piece::Corner, false, false, "the L's outer corner at the map's edge"},
        {0, 0, 3, Piece::Inner, true, true, "the L's inner corner"},
        {1, 0, 0, Piece::EdgeAcross, false, false, "the top of the run"},
        {1, 0, 2, Piece::EdgeAcross, false, true, "the bottom of the run"},
        {3, 0, 1, Piece::Corner, true, false, "the run's end"},
        {3, 0, 3, Piece::Corner, true, true, "the run's end"},
        {0, 1, 1, Piece::EdgeAlong, true, false, "the column's inner side"},
        {0, 2, 2, Piece::Corner, false, true, "the column's foot"},
        {4, 2, 0, Piece::EdgeAcross, false, false, "the bar's top"},
        {5, 2, 1, Piece::Corner, true, false, "the bar's end"},
    };
    for (const Case& c : cases) {
        const WallTiles::Quarter q = walls.QuarterAt(c.column, c.row, c.quarter);
        EXPECT_EQ(q.piece, c.piece) << c.what;
        EXPECT_EQ(q.flipX, c.flipX) << c.what;
        EXPECT_EQ(q.flipY, c.flipY) << c.what;
    }
}

TEST(WallTiles, ARotatedOrOffGridWallKeepsItsOwnLook) {
    TiledMap map;
    map.width = 9;
    map.height = 16;
    WallTiles walls(map);
    TiledObject turned = CellRect(1, 1, 2, 1);
    turned.rotation = 45;
    TiledObject between = CellRect(1, 1, 2, 1);
    // A third of a cell off the grid, though its size is still whole cells.
    between.x += 10;
    EXPECT_FALSE(walls.Cover(turned));
    EXPECT_FALSE(walls.Cover(between));
    // A refused rectangle leaves no cell marked, so it can't alter its neighbours' pieces.
    EXPECT_FALSE(walls.IsWall(1, 1));

    engine::Engine engine;
    engine::GameObject& object = engine.scene().CreateObject("Wall");
    auto& own = object.AddComponent<engine::SpriteRenderer>();
    // A wall that was not covered keeps its own renderer on and gets no children.
    walls.Dress(object, turned, ChapterLook{2});
    EXPECT_TRUE(own.enabled);
    EXPECT_TRUE(object.children().empty());
}

TEST(WallTiles, ADressedWallIsFourChapterPiecesPerCellInPlaceOfItsPicture) {
    const WallTiles walls = BoardWalls();
    engine::Engine engine;
    engine::GameObject& object = engine.scene().CreateObject("Wall");
    auto& own = object.AddComponent<engine::SpriteRenderer>();
    walls.Dress(object, CellRect(3, 2, 3, 1), ChapterLook{3});
    EXPECT_FALSE(own.enabled);
    int pieces = 0;
    for (const engine::GameObject* part : object.children()) {
        const auto* renderer = part->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        ++pieces;
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix, with the chapter number from the look.
        EXPECT_EQ(renderer->sprite.rfind("Board/Chapter3/Wall", 0), 0u) << renderer->sprite;
        // Within the three cells around the rectangle's centre.
        EXPECT_LE(std::abs(part->transform().localPosition().x), 0.45f);
        EXPECT_LE(std::abs(part->transform().localPosition().y), 0.15f);
    }
    // Three cells with four quarters each.
    EXPECT_EQ(pieces, 12);
}

}  // namespace
}  // namespace taptail
