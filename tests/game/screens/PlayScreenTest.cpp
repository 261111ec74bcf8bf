/*
 * Drives the start screen with touches, the back key and popup buttons, and judges the outcome
 * mainly by which scenes get loaded. A callback on the engine appends each loaded scene's name to
 * one list, which a launch empties once the start screen itself is in, so what remains is where
 * the player was sent. Time moves only when the engine is ticked, so waiting for a change of scene
 * means running frames. Sounds, popups and the login state are read from shared singletons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/online/ApiManager.h"
#include "game/progress/Helper.h"
#include "game/progress/UserData.h"
#include "game/screens/GUIEvent.h"
#include "game/screens/PlayScene.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SharedScreens.h"
#include "game/screens/SoundManager.h"
#include "game/screens/StringConstrain.h"
#include "game/util/SceneObjectHelper.h"
#include "support/Frames.h"
#include "support/ScratchRecord.h"
#include "support/SoundRequests.h"

namespace taptail {
namespace {

using testing::kFrame;

// The start screen as the game loads it, with the scenes it may lead to
// standing in as empty ones whose loads are counted.
class PlayScreenTest : public ::testing::Test {
  protected:
    PlayScreenTest() {
        engine_.RegisterScene(Settings::PlayScene, PlayScene::Build);
        engine_.RegisterScene(Settings::MapSelectScene, [](engine::Engine&) {});
        engine_.OnSceneLoaded([this](const std::string& name) { loads_.push_back(name); });
    }
    // The online check is set through a static call and would outlast the fixture, so it is
    // cleared here before another test runs.
    ~PlayScreenTest() override { Helper::SetOnlineCheckForTests(nullptr); }

    void Launch() {
        SharedScreens::Ensure(engine_);
        engine_.LoadScene(Settings::PlayScene);
        // The start screen's own load is already in the list by now, as is any scene left over
        // from an earlier launch in the same test. Clearing before the tick leaves only what the
        // player's actions cause.
        loads_.clear();
        engine_.Tick(kFrame);
    }
    // Press and release each get a frame of their own, so the screen sees both phases of the
    // touch.
    void Tap(engine::Vec2 at = {270, 480}) {
        engine_.input().InjectTouch(0, engine::TouchPhase::Began, at);
        engine_.Tick(kFrame);
        engine_.input().InjectTouch(0, engine::TouchPhase::Ended, at);
        engine_.Tick(kFrame);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) engine_.Tick(kFrame);
    }
    // The back key pressed for a frame and let go.
    void PressBack() {
        engine_.input().InjectKey(engine::Key::Escape, true);
        engine_.Tick(kFrame);
        engine_.input().InjectKey(engine::Key::Escape, false);
        engine_.Tick(kFrame);
    }
    bool ConfirmShown() {
        return PopupManager::Instance()->isShown(Settings::PopupNotificationConfirm);
    }
    void Answer(const std::string& button) {
        engine::GameObject* popup =
            PopupManager::Instance()->popupObject(Settings::PopupNotificationConfirm);
        engine::GameObject* target = SceneObjectHelper::FindInChildren(*popup, button);
        ASSERT_NE(target, nullptr) << button;
        ASSERT_TRUE(engine_.scene().FindObjectOfType<engine::EventSystem>()->Click(*target));
        // Gives the popup a second of frames to act on the click, so callers can check the settled
        // result straight away.
        Run(1);
    }

    // Declared before the engine and so destroyed after it, which keeps the scratch record in
    // place while the engine shuts down.
    testing::ScratchRecord record_{"taptail-start"};
    engine::LogCapture log_;
    engine::Engine engine_;
    std::vector<std::string> loads_;
};

TEST_F(PlayScreenTest, TheFirstTapLeavesForTheMapOnce) {
    Launch();
    ASSERT_FALSE(SoundManager::Instance()->musicRequests().empty());
    EXPECT_EQ(SoundManager::Instance()->musicRequests().back().id, SoundID::MainMenu);
    EXPECT_EQ(engine_.targetFrameRate, Settings::TargetFrameRate);
    Tap();
    Tap({100, 100});  // a second, impatient tap
    Run(1);
    // Comparing the whole list checks the destination and the count together: a second load caused
    // by the second tap would make it two entries long.
    EXPECT_EQ(loads_, std::vector<std::string>{Settings::MapSelectScene});
    EXPECT_EQ(testing::CountSound(SoundID::ButtonChangeScene), 1);
}

TEST_F(PlayScreenTest, AFirstLaunchGoesToTheTutorialOnceItShips) {
    // The fixture does not register this scene, and a first launch then goes to the map.
    // Registering it is what turns the same tap towards the tutorial.
    engine_.RegisterScene(Settings::BeginTutorialScene, [](engine::Engine&) {});
    Launch();
    Tap();
    Run(1);
    EXPECT_EQ(loads_, std::vector<std::string>{Settings::BeginTutorialScene});

    // A player who has seen it goes to the map.
    UserData::Instance().SetCompleteBeginTutorial(true);
    Launch();
    Tap();
    Run(1);
    EXPECT_EQ(loads_, std::vector<std::string>{Settings::MapSelectScene});
}

// Only a login reply marks the server login: without a social sign-in to
// send (none here) the map's first online call signs in instead.
TEST_F(PlayScreenTest, ASignedInPlayerGoesToTheMapWithoutAServerLoginClaimed) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        Helper::SetOnlineCheckForTests([online] { return online; });
        UserData::Instance().SetIsFBLogin(true);
        ApiManager::Instance()->isServerLogin = false;
        // The captured log and the login flag both carry over from one pass to the next, so each
        // is reset before launching; otherwise the offline pass could be judged by lines from the
        // online one.
        log_.Clear();
        Launch();
        Tap();
        EXPECT_TRUE(log_.Contains("Init FB Successful"));
        EXPECT_FALSE(log_.Contains("Login Successful"));
        EXPECT_FALSE(ApiManager::Instance()->isServerLogin);
        EXPECT_FALSE(PopupManager::Instance()->isActivityIndicatorShown());
        Run(1);
        EXPECT_EQ(loads_, std::vector<std::string>{Settings::MapSelectScene});
    }
}

TEST_F(PlayScreenTest, TheBackKeyAsksBeforeClosingTheGame) {
    Launch();
    PressBack();
    ASSERT_TRUE(ConfirmShown());
    EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<engine::Text>(
                  *PopupManager::Instance()->popupObject(Settings::PopupNotificationConfirm),
                  PopupLayout::kTitleLabel)
                  ->text(),
              StringConstrain::QuitAppTitle);
    Answer("CancelButton");
    EXPECT_FALSE(ConfirmShown());
    EXPECT_FALSE(engine_.quitRequested());
    EXPECT_TRUE(loads_.empty()) << "neither the key nor the answer is a tap";

    // Asking again after a cancel also shows that the popup can be reopened and that the earlier
    // answer left no quit behind.
    PressBack();
    ASSERT_TRUE(ConfirmShown());
    Answer("ConfirmButton");
    EXPECT_TRUE(engine_.quitRequested());
}

TEST_F(PlayScreenTest, TheBackKeyThatClosesAPopupAsksNothing) {
    Launch();
    PopupManager::Instance()->OpenPopupSuggestEnergy(true);
    // The popup gets a second to finish opening, and another after the key to finish closing. The
    // second wait would also reveal a confirmation raised late by the same key press.
    Run(1);
    PressBack();
    Run(1);
    EXPECT_FALSE(PopupManager::Instance()->isShown(Settings::PopupSuggestEnergy));
    EXPECT_FALSE(ConfirmShown());
}

TEST_F(PlayScreenTest, TheReplayControlReloadsTheStartScreenWithoutAFade) {
    Launch();
    engine_.scene().CreateObject("Restart").AddComponent<GUIEvent>().Replay();
    // One tick is the whole wait, unlike the full second given after a tap. A load held back by a
    // fade would not be in the list yet.
    engine_.Tick(kFrame);
    EXPECT_EQ(loads_, std::vector<std::string>{Settings::PlayScene});
}

}  // namespace
}  // namespace taptail
