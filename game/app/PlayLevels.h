#pragma once

#include <optional>
#include <vector>

namespace taptail {

// Which shipped board the window plays. Level numbers are those of the
// shipped boards, in ascending order.
struct PlayLevels {
    PlayLevels() = delete;

    // The board to open: the one asked for, if shipped; else the highest
    // open level of the player record (the level after the highest
    // finished), kept within the shipped boards. Nothing when no board is
    // shipped or the one asked for is not.
    static std::optional<int> Start(std::optional<int> requested, int highestFinished,
                                    const std::vector<int>& shipped);
    // The board after an ended one: the next shipped board once completed
    // (the first again after the last), the same board after a game over.
    static int After(int level, bool completed, const std::vector<int>& shipped);
};

}  // namespace taptail
