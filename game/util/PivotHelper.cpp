/*
 * Gives the offset from a rectangle's pivot to its lower-left corner, with y pointing up.
 */
#include "game/util/PivotHelper.h"

namespace taptail {

engine::Vec2 PivotHelper::GetPosition(Pivot pivot, float width, float height) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0, -height};
        case Pivot::Top:
            return {-width / 2, -height};
        case Pivot::TopRight:
            // A 4 x 2 rectangle held by its top right corner starts at (-4, -2).
            return {-width, -height};
        case Pivot::Left:
            return {0, -height / 2};
        case Pivot::Right:
            return {-width, -height / 2};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {-width / 2, 0};
        case Pivot::BottomRight:
            return {-width, 0};
        case Pivot::Center:
            // Leaves the switch for the return below, where unlisted values land too.
            break;
    }
    return {-width / 2, -height / 2};
}

}  // namespace taptail
