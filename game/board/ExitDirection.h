#pragma once

#include "game/core/Settings.h"

namespace taptail {

// The facing that a start point's, end point's or teleport end's direction
// stands for. All three number their directions alike: Left 0, Right 1,
// Top 2, Down 3.
struct ExitDirection {
    ExitDirection() = delete;

    // Left 90, Right 270, Top 0, Down 180; any other value 0.
    static constexpr int Rotation(int direction) {
        switch (direction) {
            case 0:
                return Settings::Direction::Left;
            case 1:
                return Settings::Direction::Right;
            case 2:
                return Settings::Direction::Up;
            case 3:
                return Settings::Direction::Down;
            default:
                return 0;
        }
    }
};

}  // namespace taptail
