#pragma once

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

    static engine::Prefab SnakeHolder();
    static engine::Prefab SnakeSegment();
};

}  // namespace taptail
