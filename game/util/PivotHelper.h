#pragma once

#include "engine/math/Vector.h"

namespace taptail {

// Which point of a rectangle sits at its object's origin.
enum class Pivot {
    Center = 0,
    TopLeft = 1,
    Top = 2,
    TopRight = 3,
    Left = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

class PivotHelper {
  public:
    // The lower-left corner of a width x height rectangle relative to its
    // pivot point; a value outside the enumeration counts as Center.
    static engine::Vec2 GetPosition(Pivot pivot, float width, float height);
};

}  // namespace taptail
