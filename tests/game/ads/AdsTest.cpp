/*
 * Runs the game's two ad controllers against the house ad network on simulated time, and checks
 * what each shows, logs and pays. Ads load after a delay, appear as a card on the screen and end
 * when the card is closed; rewards then reach the player's energy or scoin. FaceBookAds pays for a
 * rewarded video even when it is closed early, whereas VexilAds pays only for one watched to the
 * end. Both draw on the same network, so an ad shown by one can block the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/FaceBookAds.h"
#include "game/ads/HouseAds.h"
#include "game/ads/VexilAds.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"
#include "game/screens/OfferPopupTemplates.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SharedScreens.h"
#include "game/util/SceneObjectHelper.h"
#include "support/Frames.h"
#include "tests/support/ScratchRecord.h"

namespace taptail::testing {
namespace {

// The shared screens as the game starts them: the popups, both ad
// controllers and the house network behind them.
class AdsTest : public ::testing::Test {
  protected:
    // The energy of 3 is the baseline the tests add rewards to. The record and engine members
    // already exist when this body runs, so the change goes to the scratch record.
    AdsTest() {
        UserData::Instance().SetEnergy(3);
        SharedScreens::Ensure(engine);
        Run(kFrame);
    }

    // Ticks whole frames until the time is covered, rounding a partial frame up. The 1e-9 keeps
    // accumulated floating-point error from adding a frame: Run(kFrame) ticks exactly once.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.Tick(kFrame);
    }
    FaceBookAds& ads() { return *FaceBookAds::Instance(); }
    HouseAds& house() { return *HouseAds::Instance(); }
    // Lets the ads loaded at start-up arrive.
    void LetAdsLoad() { Run(house().config.loadDelaySeconds + 0.1); }

    // Returns null when there is no card, when the card has no such button, and while the button
    // is hidden, so a null result means the ad cannot be closed by a click now.
    engine::GameObject* CloseButton() {
        HouseAdCard* card = house().card();
        if (!card) return nullptr;
        engine::GameObject* button =
            SceneObjectHelper::FindInChildren(card->gameObject(), HouseAdCard::kCloseButton);
        return button && button->activeInHierarchy() ? button : nullptr;
    }
    // The ASSERTs leave only this helper, not the calling test, which goes on with the ad still
    // open. The last frame lets the click take effect before the caller checks anything.
    void ClickClose() {
        engine::GameObject* button = CloseButton();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(engine.scene().FindObjectOfType<engine::EventSystem>()->Click(*button));
        Run(kFrame);
    }
    int Energy() { return UserData::Instance().Energy(); }
    int Scoin() { return UserData::Instance().Scoin(); }

    // Declared before the engine, so it is destroyed after it and the scratch record outlasts
    // everything in the scene.
    ScratchRecord record;
    engine::Engine engine;
};

// The energy is the amount added to the starting 3; the scoin is the expected total, as the record
// starts with none.
struct RewardCase {
    int adID;
    double watchSeconds;
    int energy;
    int scoin;
};

class AdsRewardTest : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(AdsRewardTest, ARewardedVideoPaysOnceWhenItClosesEarlyOrNot) {
    const RewardCase c = GetParam();
    LetAdsLoad();
    ASSERT_TRUE(ads().IsFbRewardAvailable());
    ads().adID = c.adID;
    ads().ShowRewardedVideo();
    // Showing the video uses it up, so none is available until the next one has loaded.
    EXPECT_FALSE(ads().IsFbRewardAvailable());
    Run(c.watchSeconds);
    EXPECT_EQ(Energy(), 3) << "nothing is paid before the close";
    ClickClose();
    // For RewardCase{1, 0.5, 0, 50} the energy stays at 3 + 0 = 3 and the scoin becomes 50.
    EXPECT_EQ(Energy(), 3 + c.energy);
    EXPECT_EQ(Scoin(), c.scoin);
    EXPECT_EQ(house().shownAds().size(), 1u);

    // The card goes away, a new video loads, and nothing is paid twice.
    Run(1.2);
    EXPECT_EQ(house().card(), nullptr);
    EXPECT_TRUE(ads().IsFbRewardAvailable());
    EXPECT_EQ(Energy(), 3 + c.energy);
    EXPECT_EQ(Scoin(), c.scoin);
}

// Id 0 pays one energy and id 1 pays 50 scoin, each closed after 0.5 and after 6 seconds to show
// that the time watched does not matter. Id 7 stands for other ids, which pay like 0.
INSTANTIATE_TEST_SUITE_P(Rewards, AdsRewardTest,
                         ::testing::Values(RewardCase{0, 0.5, 1, 0}, RewardCase{0, 6, 1, 0},
                                           RewardCase{1, 0.5, 0, 50}, RewardCase{1, 6, 0, 50},
                                           RewardCase{7, 2, 1, 0}));

TEST_F(AdsTest, AVideoAskedForBeforeOneIsLoadedShowsAndPaysNothingAndStartsALoad) {
    engine::LogCapture log;
    ads().adID = 1;
    ads().ShowRewardedVideo();
    EXPECT_TRUE(log.Contains("Ad not loaded. Click load to request an ad."));
    // Waiting out the load delay would bring up a card if the early request had been queued.
    LetAdsLoad();
    EXPECT_EQ(house().card(), nullptr) << "the request is dropped, not kept for later";
    EXPECT_EQ(Scoin(), 0);
    EXPECT_TRUE(ads().IsFbRewardAvailable());
    EXPECT_TRUE(house().shownAds().empty());
}

TEST_F(AdsTest, AFailedLoadIsLoggedAndNothingRetriesUntilTheNextRequest) {
    // Set before the start-up loads have arrived, so both the interstitial and the rewarded video
    // fail.
    house().config.fillRate = 0;
    engine::LogCapture log;
    LetAdsLoad();
    EXPECT_TRUE(log.ContainsError("Interstitial ad failed to load. Check console for details." +
                                  HouseAds::kNoFill));
    EXPECT_TRUE(log.Contains("RewardedVideo ad failed to load with error: " + HouseAds::kNoFill));
    EXPECT_FALSE(ads().isLoaded);

    // Ads can be had again, yet three seconds bring none: a load has to be asked for.
    house().config.fillRate = 1;
    Run(3);
    EXPECT_FALSE(ads().isLoaded) << "no retry on its own";
    // With nothing loaded this call shows no ad but starts a load. The ad that then arrives stays
    // ready instead of popping up late.
    ads().ShowInterstitial();
    EXPECT_EQ(house().card(), nullptr);
    LetAdsLoad();
    EXPECT_TRUE(ads().isLoaded);
    EXPECT_EQ(house().card(), nullptr);
}

TEST_F(AdsTest, AnInterstitialCanBeClosedAfterThreeSecondsAndTheNextOneLoads) {
    LetAdsLoad();
    ads().ShowInterstitial();
    ASSERT_NE(house().card(), nullptr);
    EXPECT_FALSE(ads().isLoaded);
    Run(2.9);
    EXPECT_EQ(CloseButton(), nullptr);
    // The back key does nothing while the close button is hidden.
    engine.input().InjectKey(engine::Key::Escape, true);
    // The time shown is now about 2.9 + 0.05 = 2.95 seconds, still short of the three after which
    // the button appears. The 0.2 seconds that follow pass that mark.
    Run(0.05);
    engine.input().InjectKey(engine::Key::Escape, false);
    ASSERT_NE(house().card(), nullptr);
    Run(0.2);
    ClickClose();
    // This wait covers both the closed card leaving and the next interstitial loading.
    LetAdsLoad();
    EXPECT_EQ(house().card(), nullptr);
    EXPECT_TRUE(ads().isLoaded);
    EXPECT_EQ(Energy(), 3) << "interstitials pay nothing";
    ASSERT_EQ(house().shownAds().size(), 1u);
    EXPECT_EQ(house().shownAds()[0].format, AdFormat::Interstitial);
}

TEST_F(AdsTest, InterstitialsTurnedOffAreNotShownButRewardedVideosStill) {
    LetAdsLoad();
    UserData::Instance().SetAdsOn(false);
    ads().ShowInterstitial();
    EXPECT_EQ(house().card(), nullptr);
    EXPECT_TRUE(ads().isLoaded) << "kept for when they are on again";
    ads().ShowRewardedVideo();
    EXPECT_NE(house().card(), nullptr);

    // The replay switch overrides a record with ads on, without saving anything.
    ClickClose();
    // The closed card needs this time to leave; otherwise the null check below would find the old
    // video.
    Run(0.6);
    UserData::Instance().SetAdsOn(true);
    ads().allowInterstitials = false;
    ads().ShowInterstitial();
    EXPECT_EQ(house().card(), nullptr);
    // Both refused calls count: the tally is of requests, not of ads shown.
    EXPECT_EQ(ads().interstitialsAsked(), 2);
}

TEST_F(AdsTest, TheBackKeyClosesARewardedVideoAtAnyTime) {
    LetAdsLoad();
    ads().ShowRewardedVideo();
    Run(0.2);
    engine.input().InjectKey(engine::Key::Escape, true);
    Run(kFrame);
    engine.input().InjectKey(engine::Key::Escape, false);
    Run(0.6);
    EXPECT_EQ(house().card(), nullptr);
    // The early close by key still pays: 3 + 1 = 4.
    EXPECT_EQ(Energy(), 4);
}

TEST_F(AdsTest, VexilAdsPaysAndConfirmsOnlyAVideoWatchedToTheEnd) {
    VexilAds& vexil = *VexilAds::Instance();
    vexil.WatchVideoForScoin(30);
    EXPECT_EQ(house().card(), nullptr) << "ignored while no video is ready";
    LetAdsLoad();

    // Skipped: closed before the end.
    engine::LogCapture log;
    // The capture starts just before this call, so the messages checked below come from this video
    // on.
    vexil.WatchVideoForScoin(30);
    ASSERT_NE(house().card(), nullptr);
    Run(2);
    ClickClose();
    EXPECT_TRUE(log.Contains("The ad was skipped before reaching the end."));
    EXPECT_EQ(Scoin(), 0);
    EXPECT_FALSE(PopupManager::Instance()->isShown(Settings::PopupNotification));

    // Finished: the notice confirms the payment.
    Run(1.2);
    // The 1.2 seconds before this call let the skipped card leave and another video load; without
    // one ready the call would be ignored.
    vexil.WatchVideoForScoin(30);
    // Runs just past the video's length so that the close counts as finished, not skipped.
    Run(HouseAdCard::kVideoSeconds + 0.1);
    ClickClose();
    EXPECT_TRUE(log.Contains("The ad was successfully shown."));
    // Exactly the amount passed in: 30 from this video and nothing from the skipped one.
    EXPECT_EQ(Scoin(), 30);
    EXPECT_EQ(UserData::Instance().Energy(), 3);
    ASSERT_TRUE(PopupManager::Instance()->isShown(Settings::PopupNotification));
    engine::GameObject* notice = PopupManager::Instance()->popupObject(Settings::PopupNotification);
    EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<engine::Text>(
                  *notice, OfferPopupTemplates::kMessageLabel)
                  ->text(),
              "You have earned 30 Coin for watching ads!");
}

TEST_F(AdsTest, VexilAdsReportsAFailureWhenAnotherAdHoldsTheScreen) {
    LetAdsLoad();
    // The interstitial takes the screen first and stays open for the rest of the test.
    ads().ShowInterstitial();
    engine::LogCapture log;
    VexilAds::Instance()->WatchVideoForScoin(30);
    Run(kFrame * 2);
    EXPECT_TRUE(log.ContainsError("The ad failed to be shown."));
    // The one ad counted is the interstitial; the refused video is not recorded as shown.
    EXPECT_EQ(house().shownAds().size(), 1u);
    EXPECT_EQ(Scoin(), 0);
}

}  // namespace
}  // namespace taptail::testing
