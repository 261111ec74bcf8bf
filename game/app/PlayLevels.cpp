/*
 * Finds boards by binary search, so the shipped numbers must be ascending, though gaps between
 * them are fine.
 */
#include "game/app/PlayLevels.h"

#include <algorithm>

namespace taptail {

std::optional<int> PlayLevels::Start(std::optional<int> requested, int highestFinished,
                                     const std::vector<int>& shipped) {
    if (shipped.empty()) return std::nullopt;
    if (requested) {
        if (std::find(shipped.begin(), shipped.end(), *requested) == shipped.end())
            return std::nullopt;
        return requested;
    }
    // The first shipped board at or above the open one, else the last.
    const int open = std::max(highestFinished, 0) + 1;
    // With 1, 2 and 5 shipped and 2 finished, open is 3 and board 5 is taken; with 5 finished,
    // open is 6 and 5 comes again.
    const auto at = std::lower_bound(shipped.begin(), shipped.end(), open);
    return at == shipped.end() ? shipped.back() : *at;
}

int PlayLevels::After(int level, bool completed, const std::vector<int>& shipped) {
    if (!completed || shipped.empty()) return level;
    // The level itself need not be shipped: after 3, the boards 1, 2 and 5 give 5.
    const auto next = std::upper_bound(shipped.begin(), shipped.end(), level);
    return next == shipped.end() ? shipped.front() : *next;
}

}  // namespace taptail
