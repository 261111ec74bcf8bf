/*
 * Collects active children that have a rect, then computes each position from its index alone.
 * Skipped children leave no gap.
 */
#include "game/util/GridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace taptail {

void GridLayout::Arrange() {
    std::vector<engine::RectTransform*> cells;
    for (engine::GameObject* child : gameObject().children())
        if (child->activeSelf())
            if (auto* rect = child->GetComponent<engine::RectTransform>()) cells.push_back(rect);
    // At least one column, because the row is found by division.
    const int perRow = std::max(1, columns);
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A short last row is centred by itself: six cells in fours leave two, at columns -0.5 and
        // 0.5.
        const int inRow = std::min(perRow, count - row * perRow);
        const float column = static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2;
        cells[static_cast<std::size_t>(i)]->anchoredPosition = {
            column * cellSize.x, top - static_cast<float>(row) * cellSize.y};
    }
}

}  // namespace taptail
