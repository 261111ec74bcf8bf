#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"

namespace engine {

// A framed picture drawn in up to nine pieces: the corners keep their size,
// the edges stretch along the frame and the centre both ways, so a panel of
// any size keeps crisp corners.
class NineSlice {
  public:
    // One piece: the texture region and where it lands in output pixels
    // (y down).
    struct Cell {
        PixelRect source;
        Vec2 min, max;
        constexpr bool operator==(const Cell&) const = default;
    };

    NineSlice() = delete;

    // Splits `source` (texture pixels, rows from the top) by `border` in
    // whole texture pixels and lays the pieces over min..max. `scale` is
    // output pixels per texture pixel on each axis, the size corners have
    // when the picture is shown at its natural size; when the rectangle is
    // smaller than two borders the corners shrink alike until they meet.
    // Pieces of no area are left out; cell edges fall on whole output
    // pixels so neighbours meet without seams.
    static std::vector<Cell> Cells(Vec2 min, Vec2 max, PixelRect source, SpriteBorder border,
                                   Vec2 scale);
};

}  // namespace engine
