/*
 * Turns a text anchor into the lower-left corner of the block it holds.
 */
#include "game/util/TextAnchorHelper.h"

namespace taptail {

engine::Vec3 TextAnchorHelper::GetPosition(TextAnchor anchor, float width, float height,
                                           float offsetX, float offsetY) {
    const int index = static_cast<int>(anchor);
    const bool known = index >= 0 && index <= static_cast<int>(TextAnchor::LowerRight);
    // Relies on the enumeration listing rows of three: MiddleRight is 5, so row 1 and column 2,
    // and a 10 x 4 block at (0, 0) starts at (-10, -2).
    const int row = known ? index / 3 : 1;     // upper, middle, lower
    const int column = known ? index % 3 : 1;  // left, centre, right
    const float shiftUp[] = {height, height / 2, 0};
    const float shiftRight[] = {0, width / 2, width};
    return {offsetX - shiftRight[column], offsetY - shiftUp[row], 0};
}

}  // namespace taptail
