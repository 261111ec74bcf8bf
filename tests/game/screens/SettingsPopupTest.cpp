/*
 * Drives the settings, confirmation, notice and statistics popups by real clicks and keys over a
 * map scene and a level scene. The constructor registers the scenes and sets up the shared
 * screens; Enter() then loads a scene and installs the analytics recorder, so it must run before
 * popups are opened or analytics_ is read. Click() sends a press through the event system and runs
 * one frame, and the tests then compare the popups, the saved record, the clocks, the sounds and
 * the target of the fade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock/ClockRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "game/progress/LevelResult.h"
#include "game/progress/MapManager.h"
#include "game/progress/UserData.h"
#include "game/screens/FadePanel.h"
#include "game/screens/OfferPopupTemplates.h"
#include "game/screens/OfflineNotice.h"
#include "game/screens/OfflineNotice.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"
#include "game/screens/PopupSetting.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/SettingsPopupTemplates.h"
#include "game/screens/SharedScreens.h"
#include "game/screens/SoundManager.h"
#include "game/util/SceneObjectHelper.h"
#include "tests/game/screens/PopupTestScene.h"
#include "tests/support/AnalyticsRecorder.h"

namespace taptail::testing {
namespace {

// The shared screens over a level (Level3, with its shared state and
// clocks) or the map, reached the way the game gets there.
class SettingsPopupTest : public PopupTestScene {
  protected:
    SettingsPopupTest() {
        // These scenes are empty: the popups come from the shared screens, so only the names have
        // to be known to the engine.
        for (const std::string& name : {Settings::PlayScene, Settings::MapSelectScene})
            engine_.RegisterScene(name, [](engine::Engine&) {});
        // The level scene supplies what pausing acts on: the game clocks and the Common object.
        engine_.RegisterScene("Level3", [](engine::Engine& e) {
            GameClocks::Declare(e.clocks());
            e.scene().CreateObject("Common").AddComponent<Common>();
        });
        SharedScreens::Ensure(engine_);
        // The quit test expects this level number in its analytics report.
        MapManager::Instance()->currentLevelPlayed = 3;
    }

    void Enter(const std::string& scene) {
        engine_.LoadScene(scene);
        RunSeconds(kFrame);
        // Installed after the scene's first frame, and again on each Enter(). Until the first
        // Enter() analytics_ is null.
        analytics_ = &AnalyticsRecorder::Install();
    }
    PopupManager& popups() { return *PopupManager::Instance(); }
    engine::GameObject& Popup(const std::string& name) { return *popups().popupObject(name); }
    engine::GameObject& Element(const std::string& popup, const std::string& name) {
        engine::GameObject* found = SceneObjectHelper::FindInChildren(Popup(popup), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void Click(const std::string& popup, const std::string& name) {
        // A failed ASSERT leaves only this helper, not the calling test, so the test's later
        // expectations still run and may fail as a consequence.
        ASSERT_TRUE(scene().FindObjectOfType<engine::EventSystem>()->Click(Element(popup, name)))
            << name;
        RunSeconds(kFrame);
    }
    std::string Sprite(const std::string& popup, const std::string& name) {
        return Element(popup, name).GetComponent<engine::Image>()->sprite;
    }
    std::string Text(const std::string& popup, const std::string& name) {
        return SceneObjectHelper::GetComponentInChildren<engine::Text>(Popup(popup), name)->text();
    }
    // The confirmation over the settings: its title, then a press of one of its buttons.
    std::string ConfirmTitle() {
        EXPECT_TRUE(popups().isShown(Settings::PopupNotificationConfirm));
        return Text(Settings::PopupNotificationConfirm, PopupLayout::kTitleLabel);
    }
    // The root clock is declared by the builder of Level3 here, so this is meant for tests that
    // have entered that scene.
    float RootScale() { return engine_.clocks().Find(GameClocks::Root)->localTimeScale(); }
    std::size_t SoundCount() { return SoundManager::Instance()->requests().size(); }
    // Drops the record held in memory, so that Instance() has to load it from the data directory,
    // and returns a copy. Do not keep a reference to UserData across this call; fetch Instance()
    // again.
    static UserData Saved() {
        UserData::ForgetInstanceForTests();
        return UserData::Instance();
    }

    AnalyticsRecorder* analytics_ = nullptr;
};

// Ties a toggle's element name to the getter of its saved value and to the value a new record has.
struct Switch {
    const std::string& name;
    bool (UserData::*value)() const;
    bool byDefault;
};

const Switch kSwitches[] = {
    {SettingsPopupTemplates::kSfxToggle, &UserData::SFXOn, true},
    {SettingsPopupTemplates::kBgmToggle, &UserData::BGMOn, true},
    {SettingsPopupTemplates::kAdsToggle, &UserData::AdsOn, true},
    {SettingsPopupTemplates::kAnalyticsToggle, &UserData::AnalyticsOn, false},
};

TEST_F(SettingsPopupTest, EverySwitchOfBothPopupsFlipsItsPictureAndIsSavedAtOnce) {
    const struct {
        const char* scene;
        const std::string& popup;
        void (PopupManager::*open)();
    } popupsUnderTest[] = {
        {"MapSelect", PopupManager::PopupMapSetting, &PopupManager::OpenPopupMapSetting},
        {"Level3", Settings::PopupSetting, &PopupManager::OpenPopupSetting},
    };
    for (const auto& p : popupsUnderTest) {
        // The second pass enters another scene with the same record, so it starts from the values
        // the first pass saved.
        Enter(p.scene);
        (popups().*p.open)();
        for (const Switch& s : kSwitches) {
            SCOPED_TRACE(p.popup + " " + s.name);
            // Read again for each switch, because Saved() in the previous pass replaced the record
            // in memory. The sound effects switch, for example, goes from true to false in the map
            // popup and from false to true in the level popup.
            const bool before = (UserData::Instance().*s.value)();
            EXPECT_EQ(Sprite(p.popup, s.name),
                      before ? SettingsPopup::kOnSprite : SettingsPopup::kOffSprite);
            Click(p.popup, s.name);
            EXPECT_EQ(Sprite(p.popup, s.name),
                      before ? SettingsPopup::kOffSprite : SettingsPopup::kOnSprite);
            // The test does not save anything itself, so the new value can only be there if the
            // click stored it.
            EXPECT_EQ((Saved().*s.value)(), !before) << "saved, as after a restart";
        }
    }
    // Both popups flipped each switch once: back to the defaults.
    for (const Switch& s : kSwitches) EXPECT_EQ((Saved().*s.value)(), s.byDefault) << s.name;
}

TEST_F(SettingsPopupTest, SwitchesApplyAtOnce) {
    Enter(Settings::MapSelectScene);
    popups().OpenPopupMapSetting();
    SoundManager& sound = *SoundManager::Instance();
    const std::string& popup = PopupManager::PopupMapSetting;

    // Effects off: no click sound for the switch itself.
    const std::size_t sounds = SoundCount();
    Click(popup, SettingsPopupTemplates::kSfxToggle);
    EXPECT_FALSE(sound.isSoundEnabled);
    EXPECT_EQ(SoundCount(), sounds);

    // Music off, then on again from the map: a level track starts.
    Click(popup, SettingsPopupTemplates::kBgmToggle);
    EXPECT_FALSE(sound.isMusicEnabled);
    // Counted after the music went off, so the one extra request can only come from switching it
    // on again.
    const std::size_t tracks = sound.musicRequests().size();
    Click(popup, SettingsPopupTemplates::kBgmToggle);
    EXPECT_TRUE(sound.isMusicEnabled);
    ASSERT_EQ(sound.musicRequests().size(), tracks + 1);
    // Which of the four level tracks starts is left open, so any of them is accepted.
    const SoundID track = sound.musicRequests().back().id;
    EXPECT_TRUE(track == SoundID::MainGame1 || track == SoundID::MainGame2 ||
                track == SoundID::MainGame3 || track == SoundID::MainGame4);

    // The analytics file starts with the switch.
    Click(popup, SettingsPopupTemplates::kAnalyticsToggle);
    EXPECT_NE(Analytics::Instance()->sink(), nullptr);
    Click(popup, SettingsPopupTemplates::kAnalyticsToggle);
    EXPECT_EQ(Analytics::Instance()->sink(), nullptr);
}

TEST_F(SettingsPopupTest, TheInLevelSettingsPauseTheBoardUntilClosed) {
    Enter("Level3");
    Common& common = *Common::ShareInstance();
    // No frame runs before the two checks below, so opening must pause the board at once.
    popups().OpenPopupSetting();
    EXPECT_EQ(RootScale(), 0);
    EXPECT_TRUE(common.isGamePause);
    // The popup keeps animating while the root clock stands at 0; otherwise the closing below
    // could not finish.
    RunSeconds(1);
    Click(Settings::PopupSetting, "CloseButton");
    EXPECT_EQ(RootScale(), 0) << "paused until the closing animation ends";
    // 0.6 s is enough for the half-second closing animation, after which clock and pause flag are
    // both restored.
    RunSeconds(0.6);
    EXPECT_FALSE(popups().isShown(Settings::PopupSetting));
    EXPECT_EQ(RootScale(), 1);
    EXPECT_FALSE(common.isGamePause);

    // Closed by the back key while a tutorial hint shows: the board stays paused.
    common.isShowingTutorial = true;
    popups().OpenPopupSetting();
    RunSeconds(0.7);
    // The key is down for one frame and then released, so a single press is seen and it does not
    // stay held.
    engine_.input().InjectKey(engine::Key::Escape, true);
    RunSeconds(kFrame);
    engine_.input().InjectKey(engine::Key::Escape, false);
    RunSeconds(0.6);
    EXPECT_FALSE(popups().isShown(Settings::PopupSetting));
    // The popup is gone, yet the hint still needs the pause, so closing must leave both the clock
    // and the flag alone.
    EXPECT_EQ(RootScale(), 0);
    EXPECT_TRUE(common.isGamePause);
}

TEST_F(SettingsPopupTest, ReplayAndQuitAskFirstAndQuitReportsTheLevel) {
    Enter("Level3");
    popups().OpenPopupSetting();
    // Shown only so that the quit below has something to hide.
    popups().ShowTapToPlay();
    RunSeconds(0.7);

    Click(Settings::PopupSetting, "ReplayButton");
    EXPECT_EQ(ConfirmTitle(), "Replay");
    EXPECT_EQ(Text(Settings::PopupNotificationConfirm, OfferPopupTemplates::kMessageLabel),
              "Hey, replay because you are a winner!");
    Click(Settings::PopupNotificationConfirm, "CancelButton");
    // Lets the confirmation finish closing, so that the quit question further down is a fresh
    // opening.
    RunSeconds(0.6);
    EXPECT_TRUE(popups().isShown(Settings::PopupSetting)) << "a cancel leaves the settings open";
    // The fade is what leads to another scene, so a panel that is not covering means the cancel
    // started no replay.
    EXPECT_FALSE(FadePanel::Instance()->isCovering());

    Click(Settings::PopupSetting, "QuitButton");
    EXPECT_EQ(ConfirmTitle(), "Really quit?");
    EXPECT_EQ(Text(Settings::PopupNotificationConfirm, OfferPopupTemplates::kMessageLabel),
              "Please don't leave me in middle of all this");
    // Makes sure the begin tutorial is not already marked complete; otherwise the check after
    // quitting would prove nothing.
    ASSERT_FALSE(UserData::Instance().CompleteBeginTutorial());
    Click(Settings::PopupNotificationConfirm, "ConfirmButton");
    // The fade names its target right after the click, while the scene itself changes later, as
    // the wait of 1.2 s below shows.
    EXPECT_EQ(FadePanel::Instance()->sceneName(), Settings::MapSelectScene);
    EXPECT_FALSE(popups().isTapToPlayShown());
    // The whole list is compared, so the cancelled replay must not have added a report of its own.
    EXPECT_EQ(analytics_->levels, (std::vector<Analytics::LevelReport>{{3, LogLevelType::Quit}}));
    EXPECT_TRUE(UserData::Instance().CompleteBeginTutorial());
    RunSeconds(1.2);
    EXPECT_EQ(engine_.activeSceneName(), Settings::MapSelectScene);
}

TEST_F(SettingsPopupTest, ReplayReloadsTheSceneShownAndTheMapCanGoBackToTheStart) {
    Enter(Settings::MapSelectScene);
    popups().OpenPopupMapSetting();
    RunSeconds(0.7);
    Click(PopupManager::PopupMapSetting, "ReplayButton");
    Click(Settings::PopupNotificationConfirm, "ConfirmButton");
    // On the map the scene being shown is the map itself, so a replay leads back there and not
    // into a level.
    EXPECT_EQ(FadePanel::Instance()->sceneName(), Settings::MapSelectScene);
    // Lets the fade and the reload run out before the settings are opened again for the second
    // half.
    RunSeconds(1.2);

    popups().OpenPopupMapSetting();
    RunSeconds(0.7);
    Click(PopupManager::PopupMapSetting, "MainMenuButton");
    EXPECT_EQ(FadePanel::Instance()->sceneName(), Settings::PlayScene);
    EXPECT_FALSE(popups().isShown(Settings::PopupNotificationConfirm)) << "no question asked";
}

TEST_F(SettingsPopupTest, TheTutorialButtonWaitsForTheTutorialSceneThenAsksFirst) {
    Enter(Settings::MapSelectScene);
    popups().OpenPopupMapSetting();
    // The constructor leaves the tutorial scene unregistered, and the button is hidden as long as
    // the engine does not know that scene.
    EXPECT_FALSE(Element(PopupManager::PopupMapSetting, "TutorialButton").activeSelf());

    engine_.RegisterScene(Settings::BeginTutorialScene, [](engine::Engine&) {});
    // The popup is still shown from the first call, so opening it again must refresh the button as
    // well.
    popups().OpenPopupMapSetting();
    ASSERT_TRUE(Element(PopupManager::PopupMapSetting, "TutorialButton").activeSelf());
    RunSeconds(0.7);
    Click(PopupManager::PopupMapSetting, "TutorialButton");
    EXPECT_EQ(ConfirmTitle(), "Wait!");
    // Only this answer starts the fade to the tutorial; the button itself just raises the
    // question.
    Click(Settings::PopupNotificationConfirm, "ConfirmButton");
    EXPECT_EQ(FadePanel::Instance()->sceneName(), Settings::BeginTutorialScene);
}

TEST_F(SettingsPopupTest, SignInWithoutAGameServerSaysSoAndChangesNothing) {
    Enter(Settings::MapSelectScene);
    popups().OpenPopupMapSetting();
    RunSeconds(0.7);
    Click(PopupManager::PopupMapSetting, "FBButton");
    EXPECT_TRUE(popups().isShown(Settings::PopupNotification));
    EXPECT_EQ(Text(Settings::PopupNotification, PopupLayout::kTitleLabel), OfflineNotice::kTitle);
    EXPECT_EQ(Text(Settings::PopupNotification, OfferPopupTemplates::kMessageLabel),
              OfflineNotice::kMessage);
    // The caption still offers to sign in, so the failed attempt left no trace on the button or,
    // as checked next, in the record.
    EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<engine::Text>(
                  Element(PopupManager::PopupMapSetting, "FBButton"), "Caption")
                  ->text(),
              SettingsPopup::kSignInText);
    EXPECT_FALSE(UserData::Instance().IsFBLogin());

    // The back key answers the notice, not the settings under it.
    engine_.input().InjectKey(engine::Key::Escape, true);
    // Two popups are open and one press arrives. Only the upper one may take it, so the settings
    // must still be shown after the 0.6 s.
    RunSeconds(kFrame);
    engine_.input().InjectKey(engine::Key::Escape, false);
    RunSeconds(0.6);
    EXPECT_FALSE(popups().isShown(Settings::PopupNotification));
    EXPECT_TRUE(popups().isShown(PopupManager::PopupMapSetting));

    // Once per screen: asking again on this one stays quiet; the next screen
    // tells again.
    Click(PopupManager::PopupMapSetting, "FBButton");
    RunSeconds(0.1);
    EXPECT_FALSE(popups().isShown(Settings::PopupNotification));
    // Loading a scene counts as a new screen even when it has the same name, so the notice may
    // appear once more.
    Enter(Settings::MapSelectScene);
    popups().OpenPopupMapSetting();
    RunSeconds(0.7);
    Click(PopupManager::PopupMapSetting, "FBButton");
    EXPECT_TRUE(popups().isShown(Settings::PopupNotification));
}

TEST_F(SettingsPopupTest, StatisticsSumTheResultsAndShowTheLifetimeCounters) {
    Enter(Settings::MapSelectScene);
    const std::string& stats = Settings::PopupUserStats;
    popups().OpenPopupUserStats();
    // With a new record the counters must read "0" and not be left blank.
    for (const char* label : {"Scores", "Stars", "Food", "ReverseFood", "Shield", "Died"})
        EXPECT_EQ(Text(stats, label), "0") << label;
    EXPECT_EQ(Text(stats, "Username"), "Guest");
    // A guest has no session to end, so the button is hidden.
    EXPECT_FALSE(Element(stats, "LogoutButton").activeSelf());
    RunSeconds(0.7);
    Click(stats, "CloseButton");
    // The popup has to be fully closed, so that the second call further down is a real opening
    // with fresh numbers.
    RunSeconds(0.6);

    UserData& record = UserData::Instance();
    // The scores add up to 4000000000, more than the 2147483647 a signed 32-bit integer holds, so
    // the sum needs a wider type. The stars add up to 3 + 2 = 5.
    record.MapsData() = {LevelResult(1, 2000000000, 3), LevelResult(2, 2000000000, 2)};
    // The four counters differ from one another, so two swapped labels among them would be
    // noticed. They are set in memory without a save, which means the popup has to read the live
    // record when it opens.
    record.SetFoodEat(41);
    record.SetReverseFoodEat(5);
    record.SetShieldEat(2);
    record.SetDied(17);
    popups().OpenPopupUserStats();
    EXPECT_EQ(Text(stats, "Scores"), "4000000000") << "no wrap-around";
    EXPECT_EQ(Text(stats, "Stars"), "5");
    EXPECT_EQ(Text(stats, "Food"), "41");
    EXPECT_EQ(Text(stats, "ReverseFood"), "5");
    EXPECT_EQ(Text(stats, "Shield"), "2");
    EXPECT_EQ(Text(stats, "Died"), "17");
    // One event is expected for each of the two openings and none for the closing in between.
    EXPECT_EQ(analytics_->events, (std::vector<Analytics::EventReport>{
                                      {Analytics::Popup, Analytics::PopupUserStats, "Open", 0},
                                      {Analytics::Popup, Analytics::PopupUserStats, "Open", 0}}));
}

}  // namespace
}  // namespace taptail::testing
