/*
 * Follows the popup of a won level through its count: the food counts up, turns into scoin, and
 * then the buttons appear. The level's result goes into Common and MapManager first, then
 * PopupManager opens the popup, which shows those values. Tests advance frames and read labels,
 * sprites, scene loads, sound requests and the scoin in UserData. Since the buttons do nothing
 * during the count, tests that tap Next or Replay with effect first run past kConversionSeconds.
 */
#include <algorithm>
#include <string>

#include "game/core/Common.h"
#include "game/online/FacebookManager.h"
#include "game/progress/MapManager.h"
#include "game/progress/UserData.h"
#include "game/screens/LevelPopupTemplates.h"
#include "game/screens/PopupFinishLevelController.h"
#include "game/screens/StoreAddress.h"
#include "game/util/SceneObjectHelper.h"
#include "support/SoundRequests.h"
#include "tests/game/screens/LevelPopupFixture.h"

namespace taptail {
namespace {

// A balance above zero shows that the payment is added and does not replace what was there: 7 food
// makes 47.
constexpr int kEarnedBefore = 40;

// A level just completed: its shared state, the map's record of what is
// played, and the finish popup as the level flow opens it.
class LevelPopupFinishTest : public testing::LevelPopupFixture {
  protected:
    LevelPopupFinishTest() {
        common_ = &scene().CreateObject("Common").AddComponent<Common>();
        common_->isMapCompleted = true;
        // The manager makes the popup from this prefab, so it has to be set before Finish is
        // called.
        manager_->popupFinishLevelPref = LevelPopupTemplates::FinishLevel();
        UserData::Instance().SetEarnScoin(kEarnedBefore);
        engine_.Tick(testing::kFrame);
    }
    // Level, food and stars are written before the popup opens, so that its first frame already
    // finds them.
    engine::GameObject& Finish(int level, int food, int stars = 2) {
        MapManager::Instance()->currentLevelPlayed = level;
        common_->foodEat = food;
        common_->star = stars;
        manager_->OpenPopupFinishLevel();
        // The popup is a new object made from the prefab, so it is looked up by name under the
        // canvas.
        popup_ = SceneObjectHelper::FindInChildren(*canvas_, PopupManager::PopupFinishLevel);
        EXPECT_NE(popup_, nullptr);
        return *popup_;
    }
    bool ButtonsShown() {
        return SceneObjectHelper::FindInChildren(*popup_, "ReplayButton")->activeSelf() &&
               SceneObjectHelper::FindInChildren(*popup_, "NextButton")->activeSelf();
    }
    PopupFinishLevelController& controller() {
        return *popup_->GetComponent<PopupFinishLevelController>();
    }

    Common* common_ = nullptr;
    // Null until Finish has run; ButtonsShown and controller need it.
    engine::GameObject* popup_ = nullptr;
};

TEST_F(LevelPopupFinishTest, FoodCountsUpThenIntoScoinAndTheButtonsFollow) {
    engine::GameObject& popup = Finish(30, 7);
    int mostFood = 0;
    double foodFullAt = -1;
    // Every frame is sampled because the food label climbs to 7 and then drains back to 0, so its
    // peak cannot be read at the end. The buttons have to stay hidden through the whole 5.4 s.
    for (double t = 0; t < 5.4; t += testing::kFrame) {
        engine_.Tick(testing::kFrame);
        const int shown = std::stoi(TextOf(popup, "FoodValue"));
        mostFood = std::max(mostFood, shown);
        // Keeps the first moment the label is full; the negative start value marks that it has not
        // happened yet.
        if (shown == 7 && foodFullAt < 0) foodFullAt = t;
        ASSERT_FALSE(ButtonsShown()) << t;
    }
    EXPECT_EQ(mostFood, 7);
    EXPECT_GT(foodFullAt, 1.5) << "the count waits 1.5 s first";
    RunSeconds(0.2);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(TextOf(popup, "FoodValue"), "0");
    // Level 30 lies in the second chapter, so the label shows 7 * 2 = 14, while the saved total
    // grows by the food itself: 40 + 7 = 47.
    EXPECT_EQ(TextOf(popup, "ScoinValue"), "14");
    EXPECT_EQ(TextOf(popup, PopupFinishLevelController::XcoinText), "x2");
    EXPECT_EQ(UserData::Instance().EarnScoin(), kEarnedBefore + 7);
    EXPECT_EQ(StarsShown(popup), 2);
    // The button becomes active before it has its full size, so its scale is checked a little
    // later.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(
        SceneObjectHelper::FindInChildren(popup, "NextButton")->transform().localScale().x, 1);
}

// One finished level with the icon, scoin label and multiplier it should show.
struct ChapterCase {
    int level;
    int food;
    std::string foodSprite;
    std::string scoinLabel;
    std::string multiplier;
};

class LevelPopupFinishChapterTest : public LevelPopupFinishTest,
                                    public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(LevelPopupFinishChapterTest, PaysTheFoodEatenAndShowsTheChapter) {
    const ChapterCase& c = GetParam();
    engine::GameObject& popup = Finish(c.level, c.food);
    // The extra 0.1 s puts the checks past the end of the count, whatever its length is set to.
    RunSeconds(PopupFinishLevelController::kConversionSeconds + 0.1);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(SpriteOf(popup, "FoodIcon"), "UI/LevelPopup/" + c.foodSprite);
    EXPECT_EQ(TextOf(popup, "ScoinValue"), c.scoinLabel);
    EXPECT_EQ(TextOf(popup, PopupFinishLevelController::XcoinText), c.multiplier);
    EXPECT_EQ(UserData::Instance().EarnScoin(), kEarnedBefore + c.food);
}

// Levels 25 and 26 stand on both sides of the first chapter edge, and 51 opens the third chapter,
// where 5 food reads 5 * 3 = 15. The row without food shows that an empty count still ends and
// brings the buttons.
INSTANTIATE_TEST_SUITE_P(Chapters, LevelPopupFinishChapterTest,
                         ::testing::Values(ChapterCase{25, 4, "FoodChapter1", "4", "x1"},
                                           ChapterCase{26, 4, "FoodChapter2", "8", "x2"},
                                           ChapterCase{51, 5, "FoodChapter3", "15", "x3"},
                                           ChapterCase{12, 0, "FoodChapter1", "0", "x1"}),
                         [](const ::testing::TestParamInfo<ChapterCase>& info) {
                             // GoogleTest wants unique names of letters and digits here, for
                             // example Level25Food4.
                             return "Level" + std::to_string(info.param.level) + "Food" +
                                    std::to_string(info.param.food);
                         });

TEST_F(LevelPopupFinishTest, ScoreFollowsTheLevelWhileItIsCompleted) {
    engine::GameObject& popup = Finish(12, 3);
    common_->score = 120;
    engine_.Tick(testing::kFrame);
    // The label has to follow Common from frame to frame: a score copied at opening would stay at
    // 120 and miss the bonus that makes it 420.
    common_->score += 300;  // the life bonus comes after the popup opened
    engine_.Tick(testing::kFrame);
    EXPECT_EQ(TextOf(popup, "ScoreValue"), "420");
}

TEST_F(LevelPopupFinishTest, NextReturnsToTheMapOnceAndOnlyOnceTheButtonsShow) {
    engine::GameObject& popup = Finish(30, 2);
    // Back and Next are both tried during the count, and the second that follows would be long
    // enough for a wrongly started load to show up.
    HoldBack(0.5);
    Click(popup, "NextButton");
    RunSeconds(1);
    EXPECT_EQ(loads_["MapSelect"], 0)
        << "neither the back key nor hidden buttons act while counting";
    RunSeconds(PopupFinishLevelController::kConversionSeconds);
    EXPECT_TRUE(Click(popup, "NextButton"));
    // Next has already been taken, so a Replay tap in the same frame and a later back key must
    // neither start a second load nor play a second sound.
    Click(popup, "ReplayButton");
    HoldBack(0.2);
    RunSeconds(1);
    EXPECT_EQ(loads_["MapSelect"], 1);
    EXPECT_EQ(loads_["Level30"], 0);
    EXPECT_EQ(testing::CountSound(SoundID::ButtonChangeScene), 1);
}

TEST_F(LevelPopupFinishTest, ReplayReloadsTheLevelOnce) {
    // A Ref turns false once its object is destroyed, so it can still be asked after the reload,
    // when a plain pointer could not.
    engine::Ref<engine::GameObject> popup(&Finish(30, 2));
    RunSeconds(PopupFinishLevelController::kConversionSeconds + 0.1);
    Click(*popup, "ReplayButton");
    Click(*popup, "ReplayButton");
    RunSeconds(1);
    EXPECT_EQ(loads_["Level30"], 1);
    EXPECT_EQ(testing::CountSound(SoundID::ButtonOpen), 2) << "the popup's opening and the replay";
    EXPECT_FALSE(popup);
}

TEST_F(LevelPopupFinishTest, BackKeyAfterTheCountReturnsToTheMap) {
    Finish(30, 2);
    RunSeconds(PopupFinishLevelController::kConversionSeconds + 0.1);
    HoldBack(0.3);
    // The load comes with a delay after the key, so the count of loads is read a second later.
    RunSeconds(1);
    EXPECT_EQ(loads_["MapSelect"], 1);
}

TEST_F(LevelPopupFinishTest, ShareTextNamesTheLevelScoreAndStars) {
    struct Case {
        int stars;
        std::string text;
    };
    // Zero stars take the singular just as one does; the plural starts above one.
    const Case cases[] = {{1, "I won level 12 with 480 scores and 1 star"},
                          {3, "I won level 12 with 480 scores and 3 stars"},
                          {0, "I won level 12 with 480 scores and 0 star"}};
    for (const Case& c : cases)
        EXPECT_EQ(PopupFinishLevelController::ShareText(12, 480, c.stars), c.text);
}

TEST_F(LevelPopupFinishTest, SharingWithNobodySignedInAsksForASignInFirst) {
    StoreAddress::SetForTests("https://store.invalid/taptail");
    engine::GameObject& popup = Finish(12, 1);
    EXPECT_TRUE(Click(popup, "ShareButton"));
    // The tap leads to one sign-in request, and the share is not queued when that fails.
    EXPECT_EQ(FacebookManager::Instance()->loginsAsked(), 1);
    EXPECT_TRUE(FacebookManager::Instance()->sharesAsked().empty())
        << "the sign-in failed, so nothing is posted";
    EXPECT_TRUE(PopupManager::Instance()->isShown(Settings::PopupNotification))
        << "without a game server the player is told so";
    // The address is static and outlives this test, so the override is taken back for the tests
    // that run after it.
    StoreAddress::SetForTests(std::nullopt);
}

// A share links to the store page: with no address set there is nothing to
// share, and the button is not shown.
TEST_F(LevelPopupFinishTest, WithoutAStoreAddressTheShareButtonIsHidden) {
    StoreAddress::SetForTests("");
    engine::GameObject& popup = Finish(12, 1);
    const engine::GameObject* button = SceneObjectHelper::FindInChildren(popup, "ShareButton");
    ASSERT_NE(button, nullptr);
    // The button exists but is not visible; activeInHierarchy also covers the case where a parent
    // is the one switched off.
    EXPECT_FALSE(button->activeInHierarchy());
    StoreAddress::SetForTests(std::nullopt);
}

}  // namespace
}  // namespace taptail
