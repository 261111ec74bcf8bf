#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace taptail {

class SnakeSegment;

// The body list both snakes keep behind their head: childList, head side
// first, whose last entry is the tail, starting as "MidSegment" and
// "LastSegment" under the head's holder.
struct SnakeChain {
    SnakeChain() = delete;

    using Pieces = std::vector<engine::Ref<engine::GameObject>>;

    // Finds the holder and the two starting segments of the head and makes
    // them the whole body.
    static void FindStart(engine::GameObject& head, engine::Ref<engine::GameObject>& holder,
                          engine::Ref<engine::GameObject>& mid,
                          engine::Ref<engine::GameObject>& last, Pieces& childList,
                          engine::Ref<engine::GameObject>& lastChild);
    // Back to the two starting segments: every other piece is unlinked and
    // handed to `release`; turns still travelling down the chain, which
    // belong to the run that ended, stop.
    static void Shrink(SnakeSegment* head, const engine::Ref<engine::GameObject>& mid,
                       const engine::Ref<engine::GameObject>& last, Pieces& childList,
                       engine::Ref<engine::GameObject>& lastChild,
                       const std::function<void(engine::GameObject&)>& release);
};

}  // namespace taptail
