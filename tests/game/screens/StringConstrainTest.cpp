/*
 * Checks the wording of the shop, unlock and reward messages after their numbers are filled in,
 * and the names that stand for the kinds of shortage.
 */
#include <gtest/gtest.h>

#include "game/screens/InsufficientType.h"
#include "game/screens/StringConstrain.h"

namespace taptail {
namespace {

TEST(StringConstrain, FormatsFillTheTextsAsShown) {
    using S = StringConstrain;
    struct Case {
        std::string actual, expected;
    };
    // The word Coins is fixed text and does not follow the number, so an amount of 1 still reads
    // "1 more Coins". The last two rows test the placeholder filling itself, apart from the game's
    // messages.
    const Case cases[] = {
        {S::SkinConfirmMsgFormat(700), "Purchase this awesome Skin for 700 Coins?"},
        {S::ToolkitConfirmMsgFormat(50), "Use this toolkit for 50 Coins?"},
        {S::UnlockMapConfirmTitleFormat(2), "Unlock Chapter 2"},
        {S::UnlockMapConfirmMsgFormat(1000), "Unlock this Chapter for 1000 Coins?"},
        {S::ToolkitInsufficientMsgFormat(1), "You need 1 more Coins to use this toolkit. Add now!"},
        {S::SkinInsufficientMsgFormat(50),
         "You need 50 more Coins to purchase this awesome Skin. Add now!"},
        {S::UnlockMapInsufficientMsgFormat(999),
         "You need 999 more Coins to unlock this Chapter. Add now!"},
        {S::ShowAdsRewardMsgFormat(20, "Coins"), "You have earned 20 Coins for watching ads!"},
        {S::Format("{0} {1}", {"{1}", "x"}), "{1} x"},  // an argument is never read again
        {S::Format("{2} {0}", {"a"}), "{2} a"},         // a missing argument stays visible
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Compared by characters, not by pointer. Changing one of these names changes what analytics
// receives, even when the enum itself stays the same.
TEST(StringConstrain, InsufficientTypesAreNamedForAnalytics) {
    EXPECT_STREQ(NameOf(InsufficientType::Toolkit), "Toolkit");
    EXPECT_STREQ(NameOf(InsufficientType::UnlockMap), "UnlockMap");
    EXPECT_STREQ(NameOf(InsufficientType::None), "None");
}

}  // namespace
}  // namespace taptail
