#include <gtest/gtest.h>

#include "game/board/BoardPlacement.h"
#include "game/board/TiledMap.h"

namespace taptail {
namespace {

// A one-screen board: 9 x 16 tiles of 30 px.
const BoardFrame kScreen(270, 480);

TiledObject PixelRect(double x, double y, double w, double h, double rotation = 0) {
    TiledObject object;
    object.x = x;
    object.y = y;
    object.width = w;
    object.height = h;
    object.rotation = rotation;
    return object;
}

TEST(BoardsPlacementTest, TileAlignedObjectsLandExactlyOnTileCentres) {
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 16; ++row) {
            SCOPED_TRACE(::testing::Message() << "tile " << col << ", " << row);
            // Tile centres are 0.3 apart, the middle column and the line
            // between rows 7 and 8 on the axes.
            const float x = static_cast<float>((col - 4) * 3) / 10;
            const float y = static_cast<float>((15 - 2 * row) * 3) / 20;
            const ElementPlacement rect = kScreen.Place(PixelRect(col * 30, row * 30, 30, 30));
            EXPECT_EQ(rect.position.x, x);
            EXPECT_EQ(rect.position.y, y);
            TiledObject point = PixelRect(col * 30 + 15, row * 30 + 15, 0, 0);
            point.shape = TiledShape::Point;
            const ElementPlacement placed = kScreen.Place(point);
            EXPECT_EQ(placed.position.x, x);
            EXPECT_EQ(placed.position.y, y);
            EXPECT_EQ(placed.size.x, 0);
        }
}

struct RotationCase {
    double tiledRotation;
    float worldX;
    float worldY;
    float rotationZ;
};

TEST(BoardsPlacementTest, RotationTurnsClockwiseAboutTheTopLeftCorner) {
    // A 2 x 1 tile rectangle anchored at the board's centre (135, 240). Its
    // centre sits 30 px right and 15 px down of the anchor before turning.
    const RotationCase cases[] = {
        {0, 0.3f, -0.15f, 0},
        {90, -0.15f, -0.3f, 270},  // clockwise on screen: world facing
                                   // Right
        {180, -0.3f, 0.15f, 180},
        {-90, 0.15f, 0.3f, 90},
        {270, 0.15f, 0.3f, 90},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.tiledRotation);
        const ElementPlacement placed = kScreen.Place(PixelRect(135, 240, 60, 30, c.tiledRotation));
        EXPECT_FLOAT_EQ(placed.position.x, c.worldX);
        EXPECT_FLOAT_EQ(placed.position.y, c.worldY);
        EXPECT_FLOAT_EQ(placed.rotationZ, c.rotationZ);
        // The size stays in the object's own frame.
        EXPECT_FLOAT_EQ(placed.size.x, 0.6f);
        EXPECT_FLOAT_EQ(placed.size.y, 0.3f);
    }
    const ElementPlacement slanted = kScreen.Place(PixelRect(135, 240, 0, 0, 30));
    EXPECT_FLOAT_EQ(slanted.rotationZ, 330);
}

TEST(BoardsPlacementTest, TileObjectsAnchorAtTheBottomLeftAndPathsRotateWithTheObject) {
    TiledObject tile = PixelRect(0, 480, 30, 30);
    tile.shape = TiledShape::Tile;
    const ElementPlacement corner = kScreen.Place(tile);
    EXPECT_FLOAT_EQ(corner.position.x, -1.2f);
    EXPECT_FLOAT_EQ(corner.position.y, -2.25f);

    TiledObject line = PixelRect(135, 240, 0, 0, 90);
    line.shape = TiledShape::Polyline;
    line.points = {{0, 0}, {60, 0}};
    const ElementPlacement path = kScreen.Place(line);
    ASSERT_EQ(path.path.size(), 2u);
    EXPECT_EQ(path.position.x, 0);
    EXPECT_EQ(path.position.y, 0);
    // 60 px to the right, turned a quarter clockwise: 0.6 down in the world.
    EXPECT_EQ(path.path[1].x, 0);
    EXPECT_FLOAT_EQ(path.path[1].y, -0.6f);
}

}  // namespace
}  // namespace taptail
