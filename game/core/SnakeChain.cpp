/*
 * Finds the pieces a snake starts with and cuts a grown snake back to them. It owns no state: the
 * list and references belong to the caller and are rewritten in place, and removed pieces go out
 * through the caller's release callback. FindStart has to run first, because Shrink tells fixed
 * pieces from grown ones by comparing them with mid and last.
 */
#include "game/core/SnakeChain.h"

#include "engine/scene/GameObject.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

SnakeSegment* SegmentOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<SnakeSegment>() : nullptr;
}

}  // namespace

void SnakeChain::FindStart(engine::GameObject& head, engine::Ref<engine::GameObject>& holder,
                           engine::Ref<engine::GameObject>& mid,
                           engine::Ref<engine::GameObject>& last, Pieces& childList,
                           engine::Ref<engine::GameObject>& lastChild) {
    if (engine::GameObject* parent = head.parent()) {
        holder = parent;
        mid = SceneObjectHelper::FindInChildren(*parent, Settings::SnakeMidSegment);
        last = SceneObjectHelper::FindInChildren(*parent, Settings::SnakeLastSegment);
    }
    childList.clear();
    if (mid) childList.push_back(mid);
    if (last) childList.push_back(last);
    lastChild = last;
}

void SnakeChain::Shrink(SnakeSegment* head, const engine::Ref<engine::GameObject>& mid,
                        const engine::Ref<engine::GameObject>& last, Pieces& childList,
                        engine::Ref<engine::GameObject>& lastChild,
                        const std::function<void(engine::GameObject&)>& release) {
    for (const auto& child : childList) {
        // From {mid, last, a, b} only a and b are reset and released. The reset comes first, so a
        // piece is handed over already cleared.
        if (!child || child == mid || child == last) continue;
        if (SnakeSegment* piece = SegmentOf(child)) piece->ResetSegment();
        release(*child);
    }
    for (SnakeSegment* piece : {head, SegmentOf(mid), SegmentOf(last)})
        if (piece) piece->StopPendingTurns();
    // Growth appends behind last, so once the grown pieces are gone it closes the chain again. Its
    // prevSegment is cleared and its tail flag restored.
    if (SnakeSegment* tail = SegmentOf(last)) {
        tail->prevSegment.Reset();
        tail->isTail = true;
    }
    childList = {mid, last};
    lastChild = last;
}

}  // namespace taptail
