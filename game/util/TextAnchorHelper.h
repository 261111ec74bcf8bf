#pragma once

#include "engine/math/Vector.h"

namespace taptail {

// Where a block of text (or a row of digits) sits relative to its anchor point.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class TextAnchorHelper {
  public:
    // The lower-left corner (z = 0) of a width x height block anchored at
    // (offsetX, offsetY); a value outside the enumeration counts as MiddleCenter.
    static engine::Vec3 GetPosition(TextAnchor anchor, float width, float height, float offsetX,
                                    float offsetY);
};

}  // namespace taptail
