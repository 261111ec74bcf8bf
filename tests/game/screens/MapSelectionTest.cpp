/*
 * Tests the level map: which levels and chapters are open, what happens on the return from a
 * level, buying a chapter, scrolling and the back key. Progress is written to UserData, and for a
 * return also to MapManager, before ShowMap builds the map, because the map draws itself from
 * them. After that, frames play out the star, payment and popup sequence, and tests read the
 * buttons, camera, popups and sounds at set times. Several tests build the map more than once and
 * have to remove the old one first.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/Analytics.h"
#include "game/board/LevelFiles.h"
#include "game/core/Settings.h"
#include "game/progress/MapManager.h"
#include "game/progress/UserData.h"
#include "game/screens/MapArt.h"
#include "game/screens/MapLayout.h"
#include "game/screens/MapSelectScene.h"
#include "game/screens/MapSelectionController.h"
#include "game/screens/OfferPopupTemplates.h"
#include "game/screens/PopupManager.h"
#include "game/screens/PopupNotificationConfirm.h"
#include "game/screens/PopupSuggestScoin.h"
#include "game/screens/SoundManager.h"
#include "game/screens/StringConstrain.h"
#include "game/util/NonCanvasButton.h"
#include "game/util/SceneObjectHelper.h"
#include "tests/game/screens/PopupTestScene.h"
#include "tests/support/AnalyticsRecorder.h"

namespace taptail {
namespace {

// The map built on a popup canvas in miniature: a play popup template whose
// level the manager reports, and the scoin offer and confirmation kept.
class MapSelectionTest : public testing::PopupTestScene {
  protected:
    // Builds the popups but no map: each test records its progress first and then calls ShowMap.
    void SetUp() override {
        engine::GameObject& canvas = scene().CreateObject("PopupCanvas");
        scene().Instantiate(OfferPopupTemplates::SuggestScoin(), &canvas);
        scene().Instantiate(OfferPopupTemplates::NotificationConfirm(), &canvas);
        manager_ = &canvas.AddComponent<PopupManager>();
        // A bare template is enough, since the tests ask the manager which level was opened and
        // never look inside the popup.
        manager_->popupPlayLevelPref = engine::Prefab{
            PopupManager::PopupPlayLevel,
            [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); }};
        engine_.Tick(testing::kFrame);
    }

    // With nothing spent the balance equals the total earned, so both get the same number.
    static void GiveScoin(int scoin) {
        UserData::Instance().SetEarnScoin(scoin);
        UserData::Instance().SetScoin(scoin);
    }
    // Records levels 1..highest, each with `stars`.
    static void Record(int highest, int stars = 1) {
        // Levels are appended to whatever the record holds, so a test that calls this twice has to
        // clear or forget the record in between. Level 3, for example, gets a score of 300, and a
        // highest of 0 adds nothing.
        UserData& data = UserData::Instance();
        for (int level = 1; level <= highest; ++level)
            data.MapsData().emplace_back(level, 100 * level, stars);
        data.SetHightestLevel(highest);
    }

    // Back on the map from a finish of `level`, which had `starsBefore`
    // stars, with `score` and `stars`.
    MapManager& ReturnFromLevel(int level, int starsBefore, int score, int stars) {
        // The order matters: FinishLevel works on the level and former stars set just before it,
        // and the map built afterwards shows what it left behind.
        MapManager& map = *MapManager::Instance();
        map.currentLevelPlayed = level;
        map.currentLevelStar = starsBefore;
        map.FinishLevel(score, stars);
        ShowMap();
        return map;
    }

    // Adds a new map without removing an earlier one, and points controller_ at the controller it
    // finds in the scene. The frame at the end lets the map draw itself before anything is
    // checked.
    MapSelectionController& ShowMap() {
        MapSelectScene::Build(engine_);
        controller_ = scene().FindObjectOfType<MapSelectionController>();
        engine_.Tick(testing::kFrame);
        return *controller_;
    }

    // Levels count from 1 and the map's buttons from 0; the level has to exist on the map.
    NonCanvasButton& Button(int level) {
        return *controller_->MapButtonAt(level - 1)->GetComponent<NonCanvasButton>();
    }
    int InteractableLevels() {
        int count = 0;
        // A button that takes taps adds 1 and a locked one adds 0.
        for (std::size_t i = 0; i < controller_->_mapsBtnList.size(); ++i)
            count += Button(static_cast<int>(i) + 1).Interactable();
        return count;
    }
    // How many of the level's stars show the filled star.
    int FilledStars(int level) {
        int filled = 0;
        // The comparison with the filled sprite adds 1 or 0 for a star, so the sum runs from 0 to
        // 3.
        for (const std::string* name :
             {&Settings::MapStar1, &Settings::MapStar2, &Settings::MapStar3})
            filled += SceneObjectHelper::GetComponentInChildren<engine::SpriteRenderer>(
                          *controller_->MapButtonAt(level - 1), *name)
                          ->sprite == MapArt::kStarFilledSprite;
        return filled;
    }
    // Keeps order and repeats, so a test can check the exact sequence; other sounds are left out.
    std::vector<SoundID> StarSounds() {
        std::vector<SoundID> sounds;
        for (const SoundManager::Request& request : SoundManager::Instance()->requests())
            if (request.id == SoundID::Star1 || request.id == SoundID::Star2 ||
                request.id == SoundID::Star3)
                sounds.push_back(request.id);
        return sounds;
    }
    // Scrolling moves the camera and not the map, so the camera's height tells how far the map is
    // scrolled.
    float CameraY() { return engine_.mainCamera()->transform().position().y; }
    // The answer depends on the scroll at the moment of the call, so it has to be asked again
    // after a drag.
    engine::Vec2 ScreenPointOf(int level) {
        return engine_.mainCamera()->WorldToScreenPoint(
            controller_->MapButtonAt(level - 1)->transform().position());
    }
    // Each phase gets a frame of its own, as with a real finger, so a press and its release never
    // fall into the same frame.
    void Touch(engine::TouchPhase phase, engine::Vec2 at) {
        engine_.input().InjectTouch(0, phase, at);
        engine_.Tick(testing::kFrame);
    }

    PopupManager* manager_ = nullptr;
    MapSelectionController* controller_ = nullptr;
};

TEST_F(MapSelectionTest, OpensTheLevelsAndOverlaysTheRecordAllows) {
    // The rows surround the chapter edges. With 24 won, level 25 is next and chapter 2 is still
    // closed; with 25 its overlay is gone and chapter 3's remains; with 50 both are gone and
    // tutorial phase 4 counts as complete.
    const struct {
        int highest;
        int interactable;  // -1: the level after the highest, or every entry when fewer
        bool chapter2Shown;
        bool chapter3Shown;
        bool phase4;
    } cases[] = {
        {0, 1, true, false, false},   {3, 4, true, false, false},   {24, -1, true, true, false},
        {25, -1, false, true, false}, {50, -1, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("highest " + std::to_string(c.highest));
        // Drops the record in memory, to which Record would otherwise append after the levels of
        // the previous row.
        UserData::ForgetInstanceForTests();
        Record(c.highest, 2);
        // Poses as a return from level 1 with the stars it already had, so its 2 stars are drawn
        // at once without any filling.
        MapManager::Instance()->currentLevelPlayed = 1;
        MapManager::Instance()->currentLevelStar = 2;
        ShowMap();
        const int all = static_cast<int>(controller_->_mapsBtnList.size());
        // The next level opens too, but not beyond the map's last button: 50 won on a map of 40
        // entries would give 40.
        EXPECT_EQ(InteractableLevels(),
                  c.interactable < 0 ? std::min(c.highest + 1, all) : c.interactable);
        EXPECT_EQ(controller_->unlockChapter2->activeSelf(), c.chapter2Shown);
        EXPECT_EQ(controller_->unlockChapter3->activeSelf(), c.chapter3Shown);
        EXPECT_EQ(FilledStars(1), c.highest > 0 ? 2 : 0);
        EXPECT_EQ(UserData::Instance().CompleteTutorialPhase4(), c.phase4);
        // The map sets the played level to -1 once it has dealt with it; in the row without a
        // record for level 1 it is left at 1.
        EXPECT_EQ(MapManager::Instance()->currentLevelPlayed, c.highest > 0 ? -1 : 1);
        // A shown overlay takes taps, a hidden one none.
        EXPECT_EQ(controller_->unlockChapter3->GetComponent<NonCanvasButton>()->Interactable(),
                  c.chapter3Shown);
        // Without this, the search for the controller in the next row could find the old map.
        scene().Destroy(*scene().Find("Map"));
        scene().Destroy(controller_->gameObject());
        engine_.Tick(testing::kFrame);
    }
}

TEST_F(MapSelectionTest, TheSurvivalButtonOpensOnceLevelTenIsWonAndShowsTheBestScore) {
    struct Case {
        int won;
        bool shown;
    };
    // Nine and ten are the two sides of the condition; twelve shows that the button stays
    // afterwards.
    for (const Case c : {Case{9, false}, Case{10, true}, Case{12, true}}) {
        SCOPED_TRACE(c.won);
        // Record appends, so the levels of the previous case have to go first.
        UserData::Instance().MapsData().clear();
        Record(c.won);
        UserData::Instance().SetBestSurvivalScore(3500);
        ShowMap();
        ASSERT_TRUE(controller_->survivalButton);
        EXPECT_EQ(controller_->survivalButton->name(), "SurvivalButton");
        EXPECT_EQ(controller_->survivalButton->activeSelf(), c.shown);
        EXPECT_EQ(controller_->survivalBestText->text(), StringConstrain::BestScoreFormat(3500));
        scene().Destroy(controller_->gameObject());
        // The map's canvas and camera are roots of their own and do not go with the controller.
        // They are picked by name so that the popup canvas, also a root, stays.
        for (engine::GameObject* root : scene().Roots())
            if (root->name() == "MapCanvas" || root->name() == "Main Camera")
                scene().Destroy(*root);
        engine_.Tick(testing::kFrame);
    }
}

TEST_F(MapSelectionTest, AFirstFinishFillsItsStarsPaysAndOpensTheNextLevelsPopup) {
    Record(3);
    UserData::Instance().SetEarnScoin(100);
    // Level 4 had no stars and now has 2, so both have to fill in, one by one.
    MapManager& map = ReturnFromLevel(4, 0, 500, 2);

    // Right after the return nothing has been given yet: neither a star nor the next level.
    EXPECT_EQ(FilledStars(4), 0);
    EXPECT_FALSE(Button(5).Interactable());
    RunSeconds(0.6);
    EXPECT_EQ(FilledStars(4), 1);
    RunSeconds(0.6);
    EXPECT_EQ(FilledStars(4), 2);
    EXPECT_EQ(StarSounds(), (std::vector<SoundID>{SoundID::Star1, SoundID::Star2}));
    EXPECT_TRUE(Button(5).Interactable());
    EXPECT_NE(scene().Find("Chapter1UnlockEffect"), nullptr);
    // Zero means that no level popup was opened; it has to wait until the stars are filled and
    // level 5 is open.
    EXPECT_EQ(manager_->GetCurrentLevel(), 0);
    RunSeconds(1.5);
    // Two gained stars at 10 scoin each: 100 + 20.
    EXPECT_EQ(UserData::Instance().EarnScoin(), 120);
    EXPECT_EQ(manager_->GetCurrentLevel(), 5);
    EXPECT_FALSE(map.isNewLevelUnlock);
    // The map does not have to scroll to bring level 5 into view.
    EXPECT_EQ(controller_->scrollRect->scroll(), 0);
    EXPECT_EQ(CameraY(), 0);
}

TEST_F(MapSelectionTest, AReplayWithoutMoreStarsDrawsThemAtOnceAndPaysNothing) {
    Record(3, 2);
    UserData::Instance().SetEarnScoin(100);
    // One star is fewer than the 2 on record, so the better result stays on the map and no star
    // counts as gained.
    ReturnFromLevel(2, 2, 50, 1);
    EXPECT_EQ(FilledStars(2), 2);
    RunSeconds(3);
    EXPECT_EQ(UserData::Instance().EarnScoin(), 100);
    EXPECT_TRUE(StarSounds().empty());
    EXPECT_EQ(manager_->GetCurrentLevel(), 0);
}

TEST_F(MapSelectionTest, AnImprovementFillsTheGainedStarsAfterAPauseAndScrollsOn) {
    Record(10);
    UserData::Instance().SetEarnScoin(100);
    // One star before and 3 now make two gained stars on a level that was already won.
    MapManager& map = ReturnFromLevel(9, 1, 5000, 3);

    EXPECT_EQ(FilledStars(9), 1);
    RunSeconds(1.2);
    // A first finish would have filled two stars by this time; an improvement still shows the old
    // one.
    EXPECT_EQ(FilledStars(9), 1);
    // The index counts from 0, so 9 is level 10, the one after the level just played, and the
    // camera settles on it.
    const float level10 = controller_->MapButtonAt(9)->transform().position().y;
    EXPECT_NEAR(CameraY(), level10, 1e-3);
    EXPECT_NEAR(map.lastLevelPos.y, controller_->scrollRect->scroll(), 1e-3);
    RunSeconds(2);
    EXPECT_EQ(FilledStars(9), 3);
    // The sounds count the gained stars and not their places: the second star plays Star1 and the
    // third Star2.
    EXPECT_EQ(StarSounds(), (std::vector<SoundID>{SoundID::Star1, SoundID::Star2}));
    // Pays for the two gained stars and not for all three: 100 + 2 * 10.
    EXPECT_EQ(UserData::Instance().EarnScoin(), 120);
    EXPECT_TRUE(Button(11).Interactable());
}

TEST_F(MapSelectionTest, AChapterIsSoldOnlyForTheFullPriceAndAfterConfirming) {
    Record(3);
    // One scoin short of the price of 1000, so the offer below names a shortfall of 1.
    GiveScoin(999);
    ShowMap();
    NonCanvasButton& overlay = *controller_->unlockChapter2->GetComponent<NonCanvasButton>();
    ASSERT_TRUE(overlay.Interactable());
    // Presses the overlay itself, which leaves the screen position and the camera out of this
    // test.
    overlay.OnTouchPressed();
    overlay.OnTouchRelease();
    auto* offer =
        manager_->popupObject(Settings::PopupSuggestScoin)->GetComponent<PopupSuggestScoin>();
    EXPECT_TRUE(manager_->isShown(Settings::PopupSuggestScoin));
    EXPECT_EQ(offer->messageText->text(), StringConstrain::UnlockMapInsufficientMsgFormat(1));
    EXPECT_EQ(offer->type(), InsufficientType::UnlockMap);
    EXPECT_FALSE(manager_->isShown(Settings::PopupNotificationConfirm));

    GiveScoin(1000);
    // The same request without a tap, now with exactly the full price.
    controller_->UnlockChapter2();
    auto* confirm = manager_->popupObject(Settings::PopupNotificationConfirm)
                        ->GetComponent<PopupNotificationConfirm>();
    ASSERT_TRUE(manager_->isShown(Settings::PopupNotificationConfirm));
    EXPECT_EQ(confirm->title->text(), "Unlock Chapter 2");
    EXPECT_EQ(confirm->messageText->text(), "Unlock this Chapter for 1000 Coins?");
    // Asking for confirmation changes nothing yet; the sale happens in Confirm.
    EXPECT_EQ(UserData::Instance().HightestLevel(), 3);

    // Installed before Confirm, so that the purchase event reaches the recorder.
    testing::AnalyticsRecorder& analytics = testing::AnalyticsRecorder::Install();
    confirm->Confirm();
    EXPECT_EQ(UserData::Instance().Scoin(), 0);
    // Buying chapter 2 raises the highest level to 25, the last one of chapter 1, as if all before
    // it had been won.
    EXPECT_EQ(UserData::Instance().HightestLevel(), 25);
    EXPECT_TRUE(MapManager::Instance()->CheckLevel(25));
    // Chapter 1 is open; the first level after it opens with its unlock animation.
    EXPECT_GE(InteractableLevels(),
              std::min(25, static_cast<int>(controller_->_mapsBtnList.size())));
    // Just the chapter that was bought opens; the next one keeps its overlay and its own price.
    EXPECT_FALSE(controller_->unlockChapter2->activeSelf());
    EXPECT_TRUE(controller_->unlockChapter3->activeSelf());
    EXPECT_EQ(analytics.events.back(),
              (Analytics::EventReport{Analytics::Purchase, Analytics::PurchaseTypeChapter,
                                      "Chapter 02", 1000}));
}

TEST_F(MapSelectionTest, ATapOnAnOpenLevelOpensItsPopupAndADragScrollsInstead) {
    // With level 1 won, level 2 is open and level 3 is locked.
    Record(1);
    ShowMap();
    // A locked level ignores the tap.
    Touch(engine::TouchPhase::Began, ScreenPointOf(3));
    Touch(engine::TouchPhase::Ended, ScreenPointOf(3));
    EXPECT_EQ(manager_->GetCurrentLevel(), 0);

    // A drag that starts and ends on level 1 scrolls the map with the finger.
    engine::Vec2 at = ScreenPointOf(1);
    Touch(engine::TouchPhase::Began, at);
    for (int step = 0; step < 5; ++step) {
        at.y += 20;
        Touch(engine::TouchPhase::Moved, at);
    }
    Touch(engine::TouchPhase::Ended, at);
    EXPECT_EQ(manager_->GetCurrentLevel(), 0);
    // Five moves of 20 take the finger 100 screen units, which is 1.0 in the world here.
    EXPECT_NEAR(CameraY(), 1.0f, 1e-3);
    // The level stays under the finger all the way, and still the release on it opens nothing.
    EXPECT_NEAR(ScreenPointOf(1).y, at.y, 1e-2);

    // Dragging past the bottom of the map stops there.
    for (int step = 0; step < 10; ++step) {
        // The first step puts the finger down and the other nine drag it back by 9 * 40 = 360, far
        // more than the 100 scrolled before, so the camera has to stop at 0.
        at.y -= 40;
        Touch(step == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved, at);
    }
    Touch(engine::TouchPhase::Ended, at);
    EXPECT_EQ(CameraY(), 0);

    // The point is worked out again because the map has moved since the last one.
    Touch(engine::TouchPhase::Began, ScreenPointOf(2));
    Touch(engine::TouchPhase::Ended, ScreenPointOf(2));
    EXPECT_EQ(manager_->GetCurrentLevel(), 2);
}

TEST_F(MapSelectionTest, TheBackKeyAsksToGoBackToTheStartScreen) {
    std::vector<std::string> loads;
    // The start screen needs a registered scene, or the load at the end would have nothing to
    // switch to.
    engine_.RegisterScene(Settings::PlayScene, [](engine::Engine&) {});
    // Hooked up after the fixture has set its scene up, so the list holds the loads that this test
    // causes.
    engine_.OnSceneLoaded([&](const std::string& name) { loads.push_back(name); });
    ShowMap();
    engine_.input().InjectKey(engine::Key::Escape, true);
    // The key is held over many frames without being let go; the question must wait for the
    // release.
    RunSeconds(0.3);
    EXPECT_FALSE(manager_->isShown(Settings::PopupNotificationConfirm)) << "asks on the release";
    engine_.input().InjectKey(engine::Key::Escape, false);
    RunSeconds(testing::kFrame);
    auto* confirm = manager_->popupObject(Settings::PopupNotificationConfirm)
                        ->GetComponent<PopupNotificationConfirm>();
    ASSERT_TRUE(manager_->isShown(Settings::PopupNotificationConfirm));
    EXPECT_EQ(confirm->title->text(), StringConstrain::BackToStartTitle);
    EXPECT_EQ(confirm->messageText->text(), StringConstrain::BackToStartMsg);
    // Lets the confirmation finish opening before it is answered.
    RunSeconds(1);
    confirm->Confirm();
    RunSeconds(2);
    // Comparing the whole list also rules out a second load.
    EXPECT_EQ(loads, std::vector<std::string>{Settings::PlayScene});
}

TEST_F(MapSelectionTest, TheNextLevelToPlayIsMarkedAndThePathKeepsOffTheButtons) {
    Record(3);
    ShowMap();
    engine::GameObject* ring = scene().Find("CurrentLevelRing");
    ASSERT_NE(ring, nullptr);
    // Levels 1 to 3 are won, so the next one to play is 4.
    const engine::Vec2 at = MapLayout::LevelPosition(4);
    EXPECT_NEAR(ring->transform().position().x, at.x, 1e-4f);
    EXPECT_NEAR(ring->transform().position().y, at.y, 1e-4f);
    engine::GameObject* pin = scene().Find("CurrentLevelPin");
    ASSERT_NE(pin, nullptr);
    // The height is noted before the wait, so the check covers movement and not a fixed position.
    const float pinY = pin->transform().position().y;
    RunSeconds(0.3);
    EXPECT_GT(pin->transform().position().y, pinY) << "the pin bobs";

    int dots = 0;
    for (const engine::SpriteRenderer* sprite :
         scene().FindObjectsOfType<engine::SpriteRenderer>()) {
        if (sprite->gameObject().name() != "PathDot") continue;
        ++dots;
        const engine::Vec3 p = sprite->gameObject().transform().position();
        // Each dot is compared with every level on the map and not just its neighbours, since the
        // path may bend back towards another button.
        for (std::size_t i = 0; i < controller_->_mapsBtnList.size(); ++i) {
            const engine::Vec2 stop = MapLayout::LevelPosition(static_cast<float>(i + 1));
            // Depth is left out of the distance; the centres have to be more than 0.45 + 0.09 =
            // 0.54 apart.
            EXPECT_GT((engine::Vec2{p.x, p.y} - stop).Length(), 0.45f + 0.09f) << "level " << i + 1;
        }
    }
    // Without any dots the loop above would pass without having checked a thing.
    EXPECT_GT(dots, 0);
}

TEST_F(MapSelectionTest, NoLevelIsMarkedOnceEveryLevelOnTheMapIsFinished) {
    // Takes the number from the playable levels, so the test still holds when boards are added.
    Record(static_cast<int>(LevelFiles::PlayableLevels().size()));
    ShowMap();
    EXPECT_EQ(scene().Find("CurrentLevelRing"), nullptr);
    EXPECT_NE(scene().Find("ComingSoonSign"), nullptr);
}

// The last board's first win has no next level to open: its stars fill in
// and pay, and the map neither offers a level after it nor opens a popup.
TEST_F(MapSelectionTest, AFirstFinishOfTheLastLevelFillsItsStarsAndOpensNothingMore) {
    const int last = static_cast<int>(LevelFiles::PlayableLevels().size());
    // Everything but the last level is won, so that one is the next to play and its finish is a
    // first one.
    Record(last - 1);
    UserData::Instance().SetEarnScoin(100);
    MapManager& map = ReturnFromLevel(last, 0, 500, 3);

    EXPECT_EQ(static_cast<int>(controller_->_mapsBtnList.size()), last);
    // The index starts at 0, so this asks for one button past the end and has to get null.
    EXPECT_EQ(controller_->MapButtonAt(last), nullptr);
    // Longer than the 2.7 s in which a first finish elsewhere on the map has opened the next
    // level's popup, so its absence here means something.
    RunSeconds(3);
    EXPECT_EQ(FilledStars(last), 3);
    // Three gained stars at 10 each: 100 + 30.
    EXPECT_EQ(UserData::Instance().EarnScoin(), 130);
    // The highest level stops at the last one and does not move on to a level without a board.
    EXPECT_EQ(UserData::Instance().HightestLevel(), last);
    EXPECT_FALSE(map.isNewLevelUnlock);
    EXPECT_EQ(manager_->GetCurrentLevel(), 0);
    EXPECT_EQ(InteractableLevels(), last);
    EXPECT_EQ(scene().Find("CurrentLevelRing"), nullptr);
}

}  // namespace
}  // namespace taptail
