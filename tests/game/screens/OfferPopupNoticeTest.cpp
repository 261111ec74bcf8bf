/*
 * Drives the confirmation and notice popups through the manager, their buttons and the back key,
 * then compares callback counts, labels, sounds and the active flag. Time is simulated, so a test
 * must run the clock after a press before it can expect the popup object to be inactive. The sound
 * list keeps growing through a test, so each expected vector holds the whole sequence from the
 * first opening onwards.
 */
#include <string>
#include <vector>

#include "game/screens/PopupNotification.h"
#include "game/screens/PopupNotificationConfirm.h"
#include "tests/game/screens/OfferPopupTestScene.h"

namespace taptail {
namespace {

using OfferPopupTest = testing::OfferPopupScene;

const std::string& Confirmation() {
    return Settings::PopupNotificationConfirm;
}

// All three clicks land without a frame between them, while the popup is still active, so only the
// popup's own state can reject the second and third.
TEST_F(OfferPopupTest, ConfirmPressedTwiceRunsItsActionOnceBeforeClosing) {
    int confirmed = 0, cancelled = 0;
    manager().OpenPopupNotificationConfirm(
        "Skin Confirm", "Purchase this awesome Skin for 100 Coins?",
        [&] {
            // Reading the active flag inside the callback pins the order: the action runs before
            // the popup object is switched off.
            ++confirmed;
            EXPECT_TRUE(Popup(Confirmation()).activeSelf()) << "the action runs first";
        },
        [&] { ++cancelled; });
    EXPECT_EQ(Title(Confirmation()), "Skin Confirm");
    EXPECT_EQ(Message(Confirmation()), "Purchase this awesome Skin for 100 Coins?");
    RunSeconds(0.6);
    Click(Confirmation(), "ConfirmButton");
    Click(Confirmation(), "ConfirmButton");
    Click(Confirmation(), "CancelButton");
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    // Three clicks add a single Coin; another Coin or a ButtonClose would mean a later press got
    // through.
    EXPECT_EQ(Sounds(), (std::vector{SoundID::ButtonOpen, SoundID::Coin}));
    RunSeconds(0.55);
    EXPECT_FALSE(Popup(Confirmation()).activeSelf());
}

TEST_F(OfferPopupTest, BackKeyOnAConfirmationCancelsOnceWithTheCloseSound) {
    int confirmed = 0, cancelled = 0;
    manager().OpenPopupNotificationConfirm(
        "Really quit?", "Please don't leave me in middle of all this", [&] { ++confirmed; },
        [&] { ++cancelled; });
    RunSeconds(0.6);
    // The key stays down for 0.3 s, and the count of one below shows that holding it does not
    // cancel again.
    HoldBack(0.3);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(Sounds(), (std::vector{SoundID::ButtonOpen, SoundID::ButtonClose}));
    RunSeconds(0.3);
    EXPECT_FALSE(Popup(Confirmation()).activeSelf());
}

TEST_F(OfferPopupTest, ConfirmationWithoutActionsOrCancelledSilentlyJustCloses) {
    manager().OpenPopupNotificationConfirm("Replay", "Hey, replay because you are a winner!");
    Click(Confirmation(), "CancelButton");
    RunSeconds(0.55);
    EXPECT_FALSE(Popup(Confirmation()).activeSelf());

    int cancelled = 0;
    manager().OpenPopupNotificationConfirm("Replay", "again", nullptr, [&] { ++cancelled; });
    auto* popup = Popup(Confirmation()).GetComponent<PopupNotificationConfirm>();
    popup->CancelWithouCallback();
    // The silent cancel has already used up the popup, so this ordinary Cancel must add neither a
    // callback nor a ButtonClose. The list below therefore ends at the second ButtonOpen.
    popup->Cancel();
    RunSeconds(0.55);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(Popup(Confirmation()).activeSelf());
    EXPECT_EQ(Sounds(),
              (std::vector{SoundID::ButtonOpen, SoundID::ButtonClose, SoundID::ButtonOpen}));
}

TEST_F(OfferPopupTest, NoticeWithoutActionJustClosesSilently) {
    manager().OpenPopupNotification("Congratulation!", "You have earned 1 Energy for watching ads!",
                                    nullptr);
    RunSeconds(0.6);
    Click(Settings::PopupNotification, "OkButton");
    RunSeconds(0.55);
    EXPECT_FALSE(Popup(Settings::PopupNotification).activeSelf());
    EXPECT_EQ(Sounds(), std::vector{SoundID::ButtonOpen});
}

// Opening a notice that is already shown swaps its title, message and stored action. The first
// action is dropped without being run, so the back key later yields just "second".
TEST_F(OfferPopupTest, ShownNoticeIsRefreshedInPlaceWithoutSound) {
    std::vector<std::string> cancelled;
    manager().OpenPopupNotification("First", "first message",
                                    [&] { cancelled.push_back("first"); });
    RunSeconds(0.6);
    manager().OpenPopupNotification("Second", "second message",
                                    [&] { cancelled.push_back("second"); });
    EXPECT_EQ(Title(Settings::PopupNotification), "Second");
    EXPECT_EQ(Message(Settings::PopupNotification), "second message");
    EXPECT_EQ(Sounds(), std::vector{SoundID::ButtonOpen});
    // No time has run since the second open, so a restarted opening animation could not yet have
    // settled back at scale 1.
    EXPECT_FLOAT_EQ(SceneObjectHelper::FindInChildren(Popup(Settings::PopupNotification), "Popup")
                        ->transform()
                        .localScale()
                        .x,
                    1)
        << "no second open animation";
    HoldBack(0.2);
    EXPECT_EQ(cancelled, std::vector<std::string>{"second"});
}

TEST_F(OfferPopupTest, PopupsWithoutObjectOrControllerOnlyKeepTheirShownState) {
    // A scene whose canvas holds no offer popups, and a notice authored
    // without its controller.
    manager_->SetPopup(Settings::PopupNotification, AuthoredPopup("BareNotice", nullptr));
    scene().Destroy(Popup(Settings::PopupSuggestScoin));
    engine_.Tick(testing::kFrame);

    manager().OpenPopupNotification("Title", "text", [] { FAIL() << "never stored"; });
    manager().OpenPopupSuggestScoin(10, false, InsufficientType::Skin);
    EXPECT_TRUE(manager().isShown(Settings::PopupNotification));
    EXPECT_TRUE(manager().isShown(Settings::PopupSuggestScoin));
    // A popup can count as shown while its object is null, so isShown is no guarantee that
    // popupObject can be dereferenced.
    EXPECT_EQ(manager().popupObject(Settings::PopupSuggestScoin), nullptr);
    EXPECT_TRUE(analytics_->events.empty()) << "no set-up without controller";
}

}  // namespace
}  // namespace taptail
