/*
 * Tests the popup that shows a level's record before it is played. PopupManager makes it from a
 * prefab, it reads the level's score and stars from UserData, and it is destroyed when the player
 * closes it or starts the level. Starting hands the level and its stars to MapManager and then
 * loads the level's scene. The first accepted button decides, so repeated or competing taps must
 * add neither loads nor sounds.
 */
#include <string>
#include <vector>

#include "game/progress/MapManager.h"
#include "game/progress/UserData.h"
#include "game/screens/LevelPopupTemplates.h"
#include "game/screens/PopupPlayLevelController.h"
#include "game/screens/StarDisplay.h"
#include "support/SoundRequests.h"
#include "tests/game/screens/LevelPopupFixture.h"

namespace taptail {
namespace {

class LevelPopupPlayTest : public testing::LevelPopupFixture {
  protected:
    LevelPopupPlayTest() : LevelPopupFixture("MapSelect") {
        manager_->popupPlayLevelPref = LevelPopupTemplates::PlayLevel();
        engine_.Tick(testing::kFrame);
    }
    // Searched anew on each call because a closed popup is destroyed; null means that none is
    // open.
    engine::GameObject* Popup() {
        return SceneObjectHelper::FindInChildren(*canvas_, PopupManager::PopupPlayLevel);
    }
    engine::GameObject& Open(int level) {
        manager_->OpenPopupPlayLevel(level);
        engine::GameObject* popup = Popup();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
};

TEST_F(LevelPopupPlayTest, ShowsTheLevelAndItsFirstRecord) {
    struct Case {
        int level;
        int stars;
        std::string score;
    };
    // Level 5 is recorded twice and the first entry counts: 340 with 2 stars, not 999 with 3.
    // Level 9 has no entry and shows zeros.
    UserData::Instance().MapsData() = {{4, 900, 3}, {5, 340, 2}, {5, 999, 3}, {6, 10, 1}};
    const Case cases[] = {{5, 2, "340"}, {9, 0, "0"}, {4, 3, "900"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::GameObject& popup = Open(c.level);
        // One frame lets the new popup fill in its labels and request its stars.
        engine_.Tick(testing::kFrame);
        EXPECT_EQ(TextOf(popup, "TitleText"), "Level " + std::to_string(c.level));
        EXPECT_EQ(TextOf(popup, "ScoreValue"), c.score);
        EXPECT_EQ(popup.GetComponent<PopupPlayLevelController>()->currentStar, c.stars);
        EXPECT_EQ(StarsShown(popup), c.stars);
        const std::vector<std::string> stars{Settings::StarUI1, Settings::StarUI2,
                                             Settings::StarUI3};
        // Stars fill from the left: with 2 stars the first two have the filled sprite and the
        // third the empty one.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(SpriteOf(popup, stars[i]),
                      i < c.stars ? StarDisplay::kFilledSprite : StarDisplay::kEmptySprite)
                << stars[i];
        // Removed and flushed with a frame, so the next Open cannot find the old popup under the
        // same name.
        scene().Destroy(popup);
        engine_.Tick(testing::kFrame);
    }
}

TEST_F(LevelPopupPlayTest, HoldingBackClosesOnceWithOneCloseSound) {
    engine::Ref<engine::GameObject> popup(&Open(3));
    RunSeconds(0.7);
    // The key is down for many frames but must close the popup once.
    HoldBack(0.3);
    EXPECT_EQ(testing::CountSound(SoundID::ButtonClose), 1);
    RunSeconds(0.3);
    EXPECT_FALSE(popup) << "gone after the close animation";
    Open(4);
    EXPECT_EQ(manager_->GetCurrentLevel(), 4) << "a new popup may open";
}

TEST_F(LevelPopupPlayTest, PlayLoadsTheLevelOnceAndHandsItsStarsToTheMap) {
    UserData::Instance().MapsData() = {{12, 500, 2}};
    engine::Ref<engine::GameObject> popup(&Open(12));
    engine::GameObject& play = *SceneObjectHelper::FindInChildren(*popup, "PlayButton");
    RunSeconds(0.7);
    EXPECT_TRUE(events_->Click(play));
    events_->Click(play);  // a second tap in the same frame
    engine_.Tick(testing::kFrame);
    EXPECT_FALSE(popup) << "removed at once";
    EXPECT_EQ(MapManager::Instance()->currentLevelPlayed, 12);
    // The stars held before the level is played; the map later needs them to tell which stars a
    // finish has gained.
    EXPECT_EQ(MapManager::Instance()->currentLevelStar, 2);
    EXPECT_EQ(testing::CountSound(SoundID::ButtonChangeScene), 1);
    RunSeconds(1);
    EXPECT_EQ(loads_["Level12"], 1);
    EXPECT_EQ(engine_.activeSceneName(), "Level12");
}

TEST_F(LevelPopupPlayTest, PlayIsIgnoredOnceTheCloseWasPressed) {
    engine::GameObject& popup = Open(12);
    RunSeconds(0.7);
    // All three taps land in one frame. The first one closes the popup, so Play must not load and
    // the second Close must stay silent.
    Click(popup, "CloseButton");
    Click(popup, "PlayButton");
    Click(popup, "CloseButton");
    RunSeconds(1);
    EXPECT_EQ(loads_["Level12"], 0);
    EXPECT_EQ(testing::CountSound(SoundID::ButtonClose), 1);
    EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace taptail
