#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace taptail {

struct TiledObject;

// The board scale: a Tiled tile is 30 px and one snake spacing (0.3 world
// units), so 100 px make a world unit. A screen section is 9 x 16 tiles,
// which the default orthographic size of 2.4 shows whole in portrait 9:16.
struct BoardScale {
    BoardScale() = delete;

    static constexpr double kPixelsPerUnit = 100;
    static constexpr int kTilePixels = 30;
    static constexpr int kSectionTilesWide = 9;
    static constexpr int kSectionTilesHigh = 16;
    static constexpr float kDefaultCameraSize = 2.4f;
};

// Where a board object stands in the world.
struct ElementPlacement {
    // The centre of the object's shape (its point for a point object, its
    // first reference point for a polyline or polygon), world units, y up.
    engine::Vec2 position;
    // Degrees about the screen axis, counter-clockwise, in [0, 360).
    float rotationZ = 0;
    // The shape's size in the object's own frame; zero for points and paths.
    engine::Vec2 size;
    // Polyline or polygon points in world units (empty for other shapes).
    std::vector<engine::Vec2> path;
};

// Converts Tiled's pixels (origin at the map's top-left corner, y down,
// rotation clockwise about the object's anchor) into world units with the
// origin at the map's centre, y up and rotation counter-clockwise.
class BoardFrame {
  public:
    BoardFrame(double pixelWidth, double pixelHeight)
        : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {}

    // Exact to the nearest float, so tile centres land on multiples of 0.3.
    engine::Vec2 ToWorld(double pixelX, double pixelY) const;
    ElementPlacement Place(const TiledObject& object) const;
    // Whether a pixel point lies on the map (edges included).
    bool Contains(double pixelX, double pixelY) const;
    // The centre of the object's shape in pixels, y down.
    static void CentrePixels(const TiledObject& object, double& x, double& y);

  private:
    double pixelWidth_;
    double pixelHeight_;
};

}  // namespace taptail
