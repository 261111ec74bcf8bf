#pragma once

#include <string>

#include "engine/scene/Prefab.h"

namespace taptail {

// The authored make-up of the player's snake: the holder with the head and
// the two starting segments, and the segment the object pool hands out when
// the snake grows.
struct SnakeTemplates {
    SnakeTemplates() = delete;

    // Trigger areas (boxes have no skin: they overlap exactly their size). The head's is a small
    // square; a body segment's is a thin bar one spacing long along its
    // facing, so the body is a continuous line the head cannot slip through,
    // yet the head never reaches the piece behind it: not mid-turn, and not
    // in a U-turn made at the 0.4 s turn limit, which passes 0.08 beside it.
    static constexpr float kHeadTriggerSize = 0.05f;
    static constexpr float kSegmentTriggerWidth = 0.05f;
    // A body segment's sprite in the skin's sheet.
    static inline const std::string kBodySprite = "than";

    static engine::Prefab SnakeHolder();
    static engine::Prefab SnakeSegment();

    // The second snake of a two-snake board: the same pieces in its own
    // colour, its head carrying FemaleSnake and FemaleInputController, the
    // holder tagged "FemaleSnakeHolder".
    static engine::Prefab FemaleSnakeHolder();
    static engine::Prefab FemaleSnakeSegment();
    // The marker the second snake lays where it turns (right or left):
    // tagged "FemaleSnakeCorner", it fills the bend until the tail is round.
    static engine::Prefab FemaleSnakeCorner(bool flip);

    // How long a corner marker takes to go once the tail has reached it;
    // the tail waits twice this before the marker goes.
    static constexpr float kCornerFadeSeconds = 0.75f;
};

}  // namespace taptail
