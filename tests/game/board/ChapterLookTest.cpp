/*
 * Checks that the tested levels from 1 to 25 take chapter 1, 26 to 50 chapter 2 and 51 onward
 * chapter 3, with zero and below falling back to chapter 1.
 */
#include <gtest/gtest.h>

#include "game/board/ChapterLook.h"

namespace taptail {
namespace {

TEST(ChapterLook, EachLevelTakesItsChaptersArt) {
    const struct {
        int level;
        int chapter;
    } cases[] = {{0, 1}, {-1, 1}, {1, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 3}, {60, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ChapterLook::ForLevel(c.level).chapter, c.chapter) << c.level;
    EXPECT_EQ(ChapterLook{2}.Sprite("Ground"), "Board/Chapter2/Ground");
}

}  // namespace
}  // namespace taptail
