/*
 * Turns a Tiled object's anchor, size, rotation and points from map pixels into world units. Place
 * finds the shape's centre with CentrePixels and sends it through ToWorld, then turns each path
 * point about the anchor and converts it the same way. All turning is done in pixels with y down,
 * so positions are flipped to y up in ToWorld alone.
 */
#include "game/board/BoardPlacement.h"

#include <cmath>

#include "game/board/TiledMap.h"

namespace taptail {
namespace {

struct Turn {
    double sin;
    double cos;
};

// Quarter turns are exact, so rotated tile-aligned objects stay on the grid.
Turn TurnOf(double degrees) {
    const double quarters = degrees / 90;
    if (quarters == std::round(quarters)) {
        constexpr Turn kQuarter[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        // For 450 degrees, quarters is 5 and the remainder 1, which picks {1, 0}. For -90 the
        // remainder is -1, and (-1 + 4) % 4 = 3 picks {-1, 0}.
        const long long k = static_cast<long long>(std::fmod(quarters, 4.0));
        return kQuarter[(k % 4 + 4) % 4];
    }
    const double radians = degrees * 3.14159265358979323846 / 180;
    return {std::sin(radians), std::cos(radians)};
}

// An offset from the anchor turned clockwise on screen (y down).
void Rotate(double dx, double dy, Turn turn, double& x, double& y) {
    x = dx * turn.cos - dy * turn.sin;
    y = dx * turn.sin + dy * turn.cos;
}

}  // namespace

engine::Vec2 BoardFrame::ToWorld(double pixelX, double pixelY) const {
    // On a map of 270 by 480 pixels, pixel (15, 15) becomes ((15 - 135) / 100, (240 - 15) / 100) =
    // (-1.2, 2.25).
    return {static_cast<float>((pixelX - pixelWidth_ / 2) / BoardScale::kPixelsPerUnit),
            static_cast<float>((pixelHeight_ / 2 - pixelY) / BoardScale::kPixelsPerUnit)};
}

void BoardFrame::CentrePixels(const TiledObject& object, double& x, double& y) {
    double dx = 0;
    double dy = 0;
    switch (object.shape) {
        case TiledShape::Rectangle:
        case TiledShape::Ellipse:
            dx = object.width / 2, dy = object.height / 2;
            break;
        case TiledShape::Tile:
            // A tile object is anchored at its bottom-left corner, so its centre lies above the
            // anchor. A 30 by 30 tile at (60, 90) has its centre at (75, 75), or at (75, 105) when
            // rotated by 90 degrees.
            dx = object.width / 2, dy = -object.height / 2;
            break;
        case TiledShape::Point:
        case TiledShape::Polyline:
        case TiledShape::Polygon:
            break;
    }
    double rx = 0;
    double ry = 0;
    Rotate(dx, dy, TurnOf(object.rotation), rx, ry);
    x = object.x + rx;
    y = object.y + ry;
}

ElementPlacement BoardFrame::Place(const TiledObject& object) const {
    ElementPlacement placement;
    double x = 0;
    double y = 0;
    CentrePixels(object, x, y);
    placement.position = ToWorld(x, y);
    // Clockwise on a y-down screen is counter-clockwise negative in the world.
    placement.rotationZ = engine::NormalizeDegrees(static_cast<float>(-object.rotation)) + 0.0f;
    const bool sized = object.shape == TiledShape::Rectangle ||
                       object.shape == TiledShape::Ellipse || object.shape == TiledShape::Tile;
    if (sized)
        placement.size = {static_cast<float>(object.width / BoardScale::kPixelsPerUnit),
                          static_cast<float>(object.height / BoardScale::kPixelsPerUnit)};
    const Turn turn = TurnOf(object.rotation);
    for (const TiledPoint& point : object.points) {
        double px = 0;
        double py = 0;
        // Points are relative to the anchor, so they must be turned before object.x and object.y
        // are added.
        Rotate(point.x, point.y, turn, px, py);
        placement.path.push_back(ToWorld(object.x + px, object.y + py));
    }
    return placement;
}

bool BoardFrame::Contains(double pixelX, double pixelY) const {
    return pixelX >= 0 && pixelY >= 0 && pixelX <= pixelWidth_ && pixelY <= pixelHeight_;
}

}  // namespace taptail
