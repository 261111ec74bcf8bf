/*
 * Checks the energy and coin offers: the wording picked for each situation, the analytics event
 * left by an open or a press, and the reward, friend request or closing that follows. Several
 * tests walk a table of cases through one scene without resetting it, so later rows meet popups,
 * sounds and counters left by earlier ones. For that reason they set a known value first, compare
 * with a running count, or look just at the newest entry.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/ads/FaceBookAds.h"
#include "game/ads/HouseAds.h"
#include "game/online/FacebookManager.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupSuggestScoin.h"
#include "game/screens/StringConstrain.h"
#include "tests/game/screens/OfferPopupTestScene.h"

namespace taptail {
namespace {

using OfferPopupTest = testing::OfferPopupScene;

// The four rows are opened one after another with no close between them, so each open must rewrite
// the labels of a popup that is already showing and still send its own "Open" event.
TEST_F(OfferPopupTest, ScoinOfferNamesTheShortfallOrTheShop) {
    struct Case {
        int value;
        bool isBuy;
        InsufficientType type;
        std::string title, message, action;
    };
    // With isBuy set, the amount and the kind drop out: the last row, 0 and None, gives the shop
    // text and plain "Buy Coin". The other rows put the amount in the message and the kind in the
    // event, so 120 for Skin reports "Suggest Coin for Skin".
    const Case cases[] = {
        {50, false, InsufficientType::Toolkit, "Insufficient Scoin",
         "You need 50 more Coins to use this toolkit. Add now!", "Suggest Coin for Toolkit"},
        {120, false, InsufficientType::Skin, "Insufficient Scoin",
         "You need 120 more Coins to purchase this awesome Skin. Add now!",
         "Suggest Coin for Skin"},
        {1000, false, InsufficientType::UnlockMap, "Insufficient Scoin",
         "You need 1000 more Coins to unlock this Chapter. Add now!", "Suggest Coin for UnlockMap"},
        {0, true, InsufficientType::None, "Buy Scoin", "Buy some Coins if you wish!", "Buy Coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        manager().OpenPopupSuggestScoin(c.value, c.isBuy, c.type);
        EXPECT_TRUE(Popup(Settings::PopupSuggestScoin).activeSelf());
        EXPECT_EQ(Title(Settings::PopupSuggestScoin), c.title);
        EXPECT_EQ(Message(Settings::PopupSuggestScoin), c.message);
        EXPECT_EQ(LastReport(), (Analytics::EventReport{Analytics::Popup, c.action, "Open", 0}));
    }
}

// None has no message of its own when isBuy is false. The title and the event are still updated,
// but the text stays the one made for 50 toolkit coins, and the 70 appears nowhere in it.
TEST_F(OfferPopupTest, ScoinShortfallOfNoKnownKindKeepsTheLastMessage) {
    manager().OpenPopupSuggestScoin(50, false, InsufficientType::Toolkit);
    manager().OpenPopupSuggestScoin(70, false, InsufficientType::None);
    EXPECT_EQ(Title(Settings::PopupSuggestScoin), "Insufficient Scoin");
    EXPECT_EQ(Message(Settings::PopupSuggestScoin),
              StringConstrain::ToolkitInsufficientMsgFormat(50));
    EXPECT_EQ(LastReport().action, "Suggest Coin for None");
}

TEST_F(OfferPopupTest, EnergyOfferFromTheMapIsAShop) {
    struct Case {
        bool isBuy;
        std::string title;
        std::vector<std::string> lines;
        std::string action;
    };
    const Case cases[] = {
        {true, "Buy Energy", StringConstrain::BuyEnergyMsg, "Buy Energy"},
        {false, "Oops!", StringConstrain::SuggestEnergyMsg, "Suggest Energy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        manager().OpenPopupSuggestEnergy(c.isBuy);
        EXPECT_EQ(Title(Settings::PopupSuggestEnergy), c.title);
        // The message may be whichever line of the list the popup picks, so the test asks for
        // membership and not for a particular line.
        EXPECT_THAT(c.lines, ::testing::Contains(Message(Settings::PopupSuggestEnergy)));
        EXPECT_EQ(LastReport(), (Analytics::EventReport{Analytics::Popup, c.action, "Open", 0}));
    }
}

TEST_F(OfferPopupTest, RefillFillsTheEnergyOnceAndCloses) {
    UserData::Instance().SetEnergy(2);
    manager().OpenPopupSuggestEnergy(true);
    RunSeconds(0.6);
    Click(Settings::PopupSuggestEnergy, "RefillButton");
    EXPECT_EQ(UserData::Instance().Energy(), Settings::MaxEnergy);
    // Moving the energy off the maximum makes a second refill visible; had it stayed full, filling
    // it again would change nothing.
    UserData::Instance().SetEnergy(4);
    Click(Settings::PopupSuggestEnergy, "RefillButton");
    EXPECT_EQ(UserData::Instance().Energy(), 4) << "the second press is ignored";
    // The two presses together add just one ButtonClose and one ButtonOpen to the opening sound.
    EXPECT_EQ(Sounds(),
              (std::vector{SoundID::ButtonOpen, SoundID::ButtonClose, SoundID::ButtonOpen}));
    RunSeconds(0.55);
    EXPECT_FALSE(Popup(Settings::PopupSuggestEnergy).activeSelf());
}

TEST_F(OfferPopupTest, VideoButtonsAskForTheirRewardOnceAndClose) {
    struct Case {
        std::string popup, button;
        int adID;
        std::string action;
        SoundID lastSound;
    };
    const Case cases[] = {
        {Settings::PopupSuggestEnergy, "WatchVideoButton", 0, "Buy Energy", SoundID::ButtonClose},
        {Settings::PopupSuggestScoin, "FreeScoinButton", 1, "Suggest Coin for Skin",
         SoundID::ButtonOpen},
    };
    int asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both offers are opened on every pass, though only the row's own one is pressed. The coin
        // offer is still open from the first pass when the second begins.
        manager().OpenPopupSuggestEnergy(true);
        manager().OpenPopupSuggestScoin(30, false, InsufficientType::Skin);
        // A value neither row expects, so an id left over from the previous row cannot satisfy the
        // check.
        FaceBookAds::Instance()->adID = -1;
        Click(c.popup, c.button);
        Click(c.popup, c.button);
        EXPECT_EQ(FaceBookAds::Instance()->adID, c.adID);
        // The request count runs on across rows: two clicks raise it to 1 in the first pass and to
        // 2 in the second.
        EXPECT_EQ(FaceBookAds::Instance()->rewardedVideosAsked(), ++asked);
        EXPECT_EQ(LastReport(),
                  (Analytics::EventReport{Analytics::Popup, c.action, "Watch Ads", 0}));
        EXPECT_EQ(Sounds().back(), c.lastSound);
        RunSeconds(0.55);
        EXPECT_FALSE(Popup(c.popup).activeSelf());
    }
}

TEST_F(OfferPopupTest, TheFullVideoOfferPaysOnlyAVideoWatchedToTheEnd) {
    HouseAds& house = *HouseAds::Instance();
    // The house ad needs its load delay to pass before the button is pressed, so that there is a
    // video to show.
    RunSeconds(house.config.loadDelaySeconds + 0.1);
    manager().OpenPopupSuggestScoin(0, true, InsufficientType::None);
    Click(Settings::PopupSuggestScoin, "FullVideoButton");
    Click(Settings::PopupSuggestScoin, "FullVideoButton");
    EXPECT_EQ(LastReport(),
              (Analytics::EventReport{Analytics::Popup, "Buy Coin", "Watch Full Video", 0}));
    // Stops the test here if no video is up, because the card is dereferenced further down.
    ASSERT_EQ(house.shownAds().size(), 1u) << "one video for a double tap";
    // Running past the video's length closes the offer but pays nothing yet. Closing the card is
    // the step that adds the coins and opens the notice.
    RunSeconds(HouseAdCard::kVideoSeconds + 0.1);
    EXPECT_FALSE(Popup(Settings::PopupSuggestScoin).activeSelf());
    EXPECT_EQ(UserData::Instance().Scoin(), 0) << "paid when the video closes";
    house.card()->Close();
    EXPECT_EQ(UserData::Instance().Scoin(), PopupSuggestScoin::kFullVideoScoin);
    EXPECT_TRUE(Popup(Settings::PopupNotification).activeSelf());
    // The amount is spelled out here while the balance is compared with kFullVideoScoin, so a
    // change to the reward means looking at this text too.
    EXPECT_EQ(Message(Settings::PopupNotification), "You have earned 100 Coin for watching ads!");
}

TEST_F(OfferPopupTest, AskingFriendsKeepsTheOfferOpen) {
    struct Case {
        std::string popup;
        RequestObject gift;
        std::string action;
    };
    const Case cases[] = {
        {Settings::PopupSuggestEnergy, RequestObject::Energy, "Buy Energy"},
        {Settings::PopupSuggestScoin, RequestObject::Coin, "Buy Coin"},
    };
    // Each offer is opened once, before the loop, and the second row relies on its popup having
    // stayed open through the first.
    manager().OpenPopupSuggestEnergy(true);
    manager().OpenPopupSuggestScoin(0, true, InsufficientType::None);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        Click(c.popup, "AskFriendButton");
        const FacebookManager::FriendRequest& request =
            FacebookManager::Instance()->friendRequestsAsked().back();
        EXPECT_EQ(request.title, "Invite Friends");
        EXPECT_EQ(request.message, "Nobody can beat me LOL~");
        EXPECT_EQ(request.object, c.gift);
        EXPECT_EQ(LastReport(),
                  (Analytics::EventReport{Analytics::Popup, c.action, "Ask Friend", 0}));
        EXPECT_EQ(Sounds().back(), SoundID::ButtonOpen);
        // Longer than the 0.55 s in which other tests expect a closing offer to be gone, so an
        // offer still active now was never closed.
        RunSeconds(0.6);
        EXPECT_TRUE(Popup(c.popup).activeSelf());
    }
}

TEST_F(OfferPopupTest, CloseButtonAndBackKeyCloseAnOfferOnceWithTheCloseSound) {
    const struct {
        std::string popup;
        // The lambdas capture nothing and so convert to plain function pointers; an opener that
        // needed captures would not fit this field.
        void (*open)(PopupManager&);
    } cases[] = {
        {Settings::PopupSuggestEnergy, [](PopupManager& m) { m.OpenPopupSuggestEnergy(true); }},
        {Settings::PopupSuggestScoin,
         [](PopupManager& m) { m.OpenPopupSuggestScoin(0, true, InsufficientType::None); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        // In the first pass the back key comes down while the offer is already closing and must
        // add no second sound. In the second pass the key alone has to close it.
        for (bool pressClose : {true, false}) {
            c.open(manager());
            RunSeconds(0.6);
            // Marks where this pass's closing sounds begin. In the first pass the opening sound
            // makes it 1, so the slice below holds just what index 1 onwards received.
            const std::size_t before = Sounds().size();
            if (pressClose) Click(c.popup, "CloseButton");
            HoldBack(0.2);
            // Sounds() builds a new vector on each call, so begin and end must both come from this
            // one copy.
            const std::vector<SoundID> sounds = Sounds();
            EXPECT_EQ(std::vector(sounds.begin() + before, sounds.end()),
                      std::vector{SoundID::ButtonClose});
            RunSeconds(0.4);
            EXPECT_FALSE(Popup(c.popup).activeSelf());
        }
    }
}

}  // namespace
}  // namespace taptail
