/*
 * Checks which level a play session opens on and which one follows it, using hand-written lists of
 * shipped levels with gaps, so a level number cannot pass for an index.
 */
#include <gtest/gtest.h>

#include "game/app/PlayLevels.h"

namespace taptail {
namespace {

TEST(PlayLevelsTest, TheWindowOpensTheAskedOrTheHighestOpenBoard) {
    // Levels 5 and 6 are missing here: finishing 4 has to lead to 7, yet asking for 5 by number
    // gives nothing instead of the nearest board.
    const std::vector<int> shipped = {1, 2, 3, 4, 7};
    struct Case {
        const char* name;
        std::optional<int> requested;
        int highestFinished;
        std::optional<int> start;
    } cases[] = {
        {"a new player", std::nullopt, 0, 1},         {"a broken record", std::nullopt, -5, 1},
        {"after level 2", std::nullopt, 2, 3},        {"a gap in the boards", std::nullopt, 4, 7},
        {"past the last board", std::nullopt, 40, 7}, {"asked", 3, 40, 3},
        {"asked, not shipped", 5, 0, std::nullopt},   {"asked, zero", 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayLevels::Start(c.requested, c.highestFinished, shipped), c.start);
    }
    EXPECT_EQ(PlayLevels::Start(std::nullopt, 0, {}), std::nullopt);
}

TEST(PlayLevelsTest, AnEndedBoardLeadsOnOrAgain) {
    const std::vector<int> shipped = {1, 2, 4};
    EXPECT_EQ(PlayLevels::After(1, true, shipped), 2);
    EXPECT_EQ(PlayLevels::After(2, true, shipped), 4);
    // Winning the last board wraps round to the first.
    EXPECT_EQ(PlayLevels::After(4, true, shipped), 1);
    EXPECT_EQ(PlayLevels::After(2, false, shipped), 2);
}

}  // namespace
}  // namespace taptail
