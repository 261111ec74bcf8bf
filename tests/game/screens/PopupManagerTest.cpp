/*
 * Checks how the popup manager finds, shows, instantiates and hides popups, on a canvas put
 * together by hand. The tests build the kept popups first and the manager after them, then call
 * its open and hide methods and read the result from the objects' active state, the manager's
 * answers and the number of open sounds. Play, finish and leaderboard popups come from prefabs
 * instead, so a template is assigned before they are opened.
 */
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Settings.h"
#include "game/screens/MainActivityIndicator.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SoundManager.h"
#include "game/util/SceneObjectHelper.h"
#include "support/SoundRequests.h"
#include "tests/game/screens/PopupTestScene.h"

namespace taptail {
namespace {

// The list is built on the first call, so it does not depend on the order in which statics
// elsewhere are initialised. It serves both to author the canvas and to check it, so a name added
// here is covered by both.
const std::vector<std::string>& KeptPopups() {
    static const std::vector<std::string> names{
        Settings::PopupSuggestEnergy,  Settings::PopupSuggestScoin,
        Settings::PopupGameOver,       Settings::PopupChangeSkin,
        Settings::PopupUserStats,      Settings::PopupNotificationConfirm,
        Settings::PopupToolkitConfirm, Settings::PopupToolkitHelp,
        Settings::PopupNotification,   Settings::PopupSetting,
        Settings::ActivityIndicator,   Settings::TapToPlay,
        PopupManager::TapToReturn,     PopupManager::PopupMapSetting};
    return names;
}

// The popup canvas as a scene authors it: every kept popup under the manager.
class PopupManagerTest : public testing::PopupTestScene {
  protected:
    // The popups must exist before the manager starts, and the tick gives it that start, after
    // which they can be looked up and are hidden. This also sets canvas_, so tests call it before
    // using that pointer.
    PopupManager& AuthoredManager() {
        canvas_ = &scene().CreateObject("PopupCanvas");
        for (const std::string& name : KeptPopups()) AuthoredPopup(name, canvas_);
        PopupManager& manager = canvas_->AddComponent<PopupManager>();
        engine_.Tick(testing::kFrame);
        return manager;
    }
    // A template placed off centre, small, with its own rectangle.
    static engine::Prefab PopupTemplate(const std::string& name, const std::string& tag = "") {
        // The tag is captured by copy because the builder runs later, when the prefab is
        // instantiated and the caller's string may be gone. The offset, half scale and corner
        // anchor all differ from what the placement test expects, so a value the manager failed to
        // reset would show.
        return engine::Prefab{name, [tag](engine::GameObject& root) {
                                  root.transform().SetLocalPosition({3, 4, 0});
                                  root.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
                                  root.AddComponent<engine::RectTransform>().anchorMin = {0, 0};
                                  if (!tag.empty()) root.SetTag(tag);
                              }};
    }

    engine::GameObject* canvas_ = nullptr;
};

TEST_F(PopupManagerTest, StartsWithEveryKeptPopupFoundAndHidden) {
    PopupManager& manager = AuthoredManager();
    for (const std::string& name : KeptPopups()) {
        SCOPED_TRACE(name);
        engine::GameObject* popup = manager.popupObject(name);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->transform().parent(), &canvas_->transform());
        EXPECT_FALSE(popup->activeSelf());
        EXPECT_FALSE(manager.isShown(name));
    }
}

TEST_F(PopupManagerTest, AnAssignedObjectWinsOverTheLookup) {
    // With another name and no place under the canvas, this object cannot be found by the popup's
    // name, so only the assignment can lead the manager to it.
    engine::GameObject& own = AuthoredPopup("ElsewhereGameOver");
    PopupManager& manager = AuthoredManager();
    manager.SetPopup(Settings::PopupGameOver, own);
    EXPECT_FALSE(own.activeSelf());
    manager.OpenPopupGameOver();
    EXPECT_TRUE(own.activeSelf());
    EXPECT_FALSE(
        SceneObjectHelper::FindInChildren(*canvas_, Settings::PopupGameOver)->activeSelf());
}

TEST_F(PopupManagerTest, OpeningAShownPopupPlaysNoSoundAndItsCloseIsNoticed) {
    PopupManager& manager = AuthoredManager();
    manager.OpenPopupUserStats();
    manager.OpenPopupUserStats();
    EXPECT_TRUE(manager.isShown(Settings::PopupUserStats));
    EXPECT_EQ(testing::CountSound(SoundID::ButtonOpen), 1);
    // Switching the object off directly bypasses the manager. The next open must still count a
    // second sound, so the manager has to go by the object's real state and not by a memory of
    // having opened it.
    manager.popupObject(Settings::PopupUserStats)->SetActive(false);  // its controller closed it
    manager.OpenPopupUserStats();
    EXPECT_EQ(testing::CountSound(SoundID::ButtonOpen), 2);
}

TEST_F(PopupManagerTest, PlayPopupIsIgnoredWhileOneExistsOrAMenuPopupIsShown) {
    PopupManager& manager = AuthoredManager();
    manager.popupPlayLevelPref = PopupTemplate("PopupPlayLevel");
    engine::GameObject& other =
        scene().Instantiate(PopupTemplate("OtherMenu", PopupManager::MenuPopupTag));
    manager.OpenPopupPlayLevel(3);
    // An ignored request leaves no trace: the level stays at 0 and no sound is asked for.
    EXPECT_EQ(manager.GetCurrentLevel(), 0);
    EXPECT_EQ(testing::CountSound(SoundID::ButtonOpen), 0);

    // A tagged popup blocks only while active. Of the two calls below, level 3 creates the popup
    // and level 4 is then ignored because one exists, so the level stays 3 with a single sound.
    other.SetActive(false);
    manager.OpenPopupPlayLevel(3);
    manager.OpenPopupPlayLevel(4);
    EXPECT_EQ(manager.GetCurrentLevel(), 3);
    EXPECT_EQ(testing::CountSound(SoundID::ButtonOpen), 1);
}

TEST_F(PopupManagerTest, InstantiatedPopupsArePlacedCentredUnderTheManager) {
    PopupManager& manager = AuthoredManager();
    // Moving the canvas away from the origin separates local from world coordinates, so a popup
    // placed at the world's centre would fail the local position check.
    canvas_->transform().SetLocalPosition({1, 1, 0});
    // Each case pairs a prefab member of the manager with the call that instantiates it and the
    // size the popup should get, so one loop can test them all.
    struct Case {
        engine::Prefab PopupManager::*pref;
        void (*open)(PopupManager&);
        engine::Vec2 size;
    };
    const Case cases[] = {
        {&PopupManager::popupPlayLevelPref,
         [](PopupManager& m) { m.OpenPopupPlayLevel(1); },
         {400, 1400}},
        {&PopupManager::popupFinishLevelPref,
         [](PopupManager& m) { m.OpenPopupFinishLevel(); },
         {400, 1400}},
        {&PopupManager::popupScoreLeaderboardPref,
         [](PopupManager& m) { m.OpenPopupScoreLeaderboard(); },
         {900, 1400}},
        {&PopupManager::popupStarLeaderboardPref,
         [](PopupManager& m) { m.OpenPopupStarLeaderboard(); },
         {900, 1400}},
    };
    for (const Case& c : cases) {
        manager.*c.pref = PopupTemplate("Made");
        c.open(manager);
        engine::GameObject* found = SceneObjectHelper::FindInChildren(*canvas_, "Made");
        ASSERT_NE(found, nullptr);
        engine::Transform* made = &found->transform();
        auto* rect = made->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_EQ(made->localPosition(), (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(made->localScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_EQ(rect->anchorMin, (engine::Vec2{0.5f, 0.5f}));
        EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{0, 0}));
        EXPECT_EQ(rect->sizeDelta, c.size);
        // Every case names its popup "Made", so the old one has to be gone before the next lookup,
        // and the tick gives the destruction a frame to take effect.
        scene().Destroy(made->gameObject());
        engine_.Tick(testing::kFrame);
    }
    EXPECT_EQ(testing::CountSound(SoundID::ButtonOpen), 4);
}

TEST_F(PopupManagerTest, ActivityIndicatorHidesThroughItsDisappearAnimation) {
    PopupManager& manager = AuthoredManager();
    engine::GameObject& indicator = *manager.popupObject(Settings::ActivityIndicator);
    // The animator is attached after the manager has started, and hiding must still reach it.
    auto& animator = indicator.AddComponent<engine::Animator>();
    manager.HideActivityIndicator();
    EXPECT_TRUE(animator.triggerHistory().empty()) << "hiding a hidden indicator does nothing";

    manager.ShowActivityIndicator();
    EXPECT_TRUE(indicator.activeSelf());
    EXPECT_EQ(testing::CountSound(SoundID::ButtonOpen), 0);
    manager.HideActivityIndicator();
    ASSERT_EQ(animator.triggerHistory().size(), 1u);
    EXPECT_EQ(animator.triggerHistory().back().name, Settings::PopupLoadingDisappear);
    EXPECT_TRUE(indicator.activeSelf()) << "until the animation ends";
    // Called directly in place of waiting for the animation. The hide request only fires the
    // trigger; it is this call that takes the indicator off the screen.
    indicator.AddComponent<MainActivityIndicator>().CloseCanvas();
    EXPECT_FALSE(manager.isActivityIndicatorShown());
}

}  // namespace
}  // namespace taptail
