/*
 * Tests the popup of a lost level, which stays on the canvas and is shown again for later losses,
 * unlike popups made anew from a prefab. What one showing leaves behind must therefore be reset by
 * the next, above all the lock that makes the first button win. Tests open it through
 * PopupManager, tap its buttons or hold the back key, and count the scene loads that follow.
 */
#include <set>
#include <string>

#include "game/screens/LevelPopupTemplates.h"
#include "game/screens/StringConstrain.h"
#include "support/SoundRequests.h"
#include "tests/game/screens/LevelPopupFixture.h"

namespace taptail {
namespace {

// A lost level with the game-over popup kept on the popup canvas.
class LevelPopupGameOverTest : public testing::LevelPopupFixture {
  protected:
    // Level7 is the scene under way, so it is the one a replay has to load again.
    LevelPopupGameOverTest() : LevelPopupFixture("Level7") {
        popup_ = &scene().Instantiate(LevelPopupTemplates::GameOver(), canvas_);
        engine_.Tick(testing::kFrame);
    }
    void Open() {
        manager_->OpenPopupGameOver();
        // Gives the opening time to play before a test reads or taps the popup.
        RunSeconds(0.7);
    }

    engine::GameObject* popup_ = nullptr;
};

TEST_F(LevelPopupGameOverTest, IsKeptHiddenAsAMenuPopupAndCheersWithEveryLine) {
    EXPECT_EQ(manager_->popupObject(Settings::PopupGameOver), popup_);
    EXPECT_FALSE(popup_->activeSelf());
    EXPECT_EQ(popup_->tag(), PopupManager::MenuPopupTag);
    const std::set<std::string> lines(StringConstrain::GameOverMsg.begin(),
                                      StringConstrain::GameOverMsg.end());
    std::set<std::string> seen;
    // Thirty showings must bring up every line between them, so a longer list of lines may need
    // more rounds.
    for (int shown = 0; shown < 30; ++shown) {
        Open();
        const std::string line = TextOf(*popup_, "GameOverText");
        EXPECT_TRUE(lines.count(line)) << line;
        seen.insert(line);
        // Hidden by hand, without using a button, so that the next round is a new showing.
        popup_->SetActive(false);
    }
    EXPECT_EQ(seen, lines);
}

TEST_F(LevelPopupGameOverTest, ReplayReloadsTheSceneOnceAndHidesThePopup) {
    Open();
    EXPECT_TRUE(Click(*popup_, "ReplayButton"));
    Click(*popup_, "ReplayButton");
    Click(*popup_, "MapButton");
    RunSeconds(1);
    EXPECT_EQ(loads_["Level7"], 1);
    EXPECT_EQ(loads_["MapSelect"], 0);
    // The popup is read after the reload, so it has to outlive the change of scene.
    EXPECT_FALSE(popup_->activeSelf());
}

TEST_F(LevelPopupGameOverTest, EachShowingRearmsTheButtonsAndReturnLoadsTheMapOnce) {
    Open();
    Click(*popup_, "ReplayButton");
    RunSeconds(1);
    // The replay used up the buttons of the first showing; this second one must accept a tap
    // again.
    Open();
    EXPECT_TRUE(Click(*popup_, "MapButton"));
    Click(*popup_, "MapButton");
    HoldBack(0.3);
    RunSeconds(1);
    EXPECT_EQ(loads_["MapSelect"], 1);
    // One for the accepted map tap; the second tap, the back key and the earlier replay add none.
    EXPECT_EQ(testing::CountSound(SoundID::ButtonChangeScene), 1);
}

TEST_F(LevelPopupGameOverTest, BackKeyReturnsToTheMap) {
    Open();
    HoldBack(0.3);
    RunSeconds(1);
    EXPECT_EQ(loads_["MapSelect"], 1);
    EXPECT_FALSE(popup_->activeSelf());
}

}  // namespace
}  // namespace taptail
