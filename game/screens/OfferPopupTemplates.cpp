/*
 * Builds the object trees of four popups from shared layout pieces. Each function returns a root
 * name paired with a builder, and nothing is created until that builder runs on a root object. A
 * builder lays out the frame and message first, then adds the controller, gives it the title and
 * message labels, and last binds the buttons to its methods, because the binding needs the
 * controller to exist. The message labels are created without a text, which leaves the wording to
 * whoever fills them through the controller.
 */
#include "game/screens/OfferPopupTemplates.h"

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupNotification.h"
#include "game/screens/PopupNotificationConfirm.h"
#include "game/screens/PopupSuggestEnergyController.h"
#include "game/screens/PopupSuggestScoin.h"

namespace taptail {
namespace {

// Positions inside the panels are offsets from the centre with y upwards, so content here has to
// stay within 450 to each side and 600 up or down.
constexpr engine::Vec2 kOfferPanel{900, 1200};
constexpr engine::Vec2 kNoticePanel{860, 860};
constexpr engine::Vec2 kOfferArt{220, 220};
constexpr engine::Vec2 kOfferMessage{700, 230};
constexpr engine::Vec2 kNoticeMessage{640, 360};
constexpr engine::Vec2 kOfferWideButton{660, 140};
constexpr engine::Vec2 kPairButton{290, 130};
constexpr float kOfferIconSize = 96;

// Each template calls this once, so kMessageLabel names one object per popup. Wrapping is on
// because the text comes later and can be longer than one line of the given width.
engine::Text& Message(engine::GameObject& panel, engine::Vec2 position, engine::Vec2 size) {
    engine::Text& label = PopupLayout::Label(panel, OfferPopupTemplates::kMessageLabel, position,
                                             size, PopupLayout::kBodyFontSize);
    label.wrap = true;
    return label;
}

// A wide button with a small picture before its caption.
engine::Button& IconButton(engine::GameObject& panel, const std::string& name,
                           const std::string& caption, const std::string& icon, float y) {
    engine::Button& button =
        PopupLayout::TextButton(panel, name, caption, {0, y}, kOfferWideButton);
    // Half the button to the left, half the icon back, then a margin of 24: -330 + 48 + 24 = -258,
    // so the icon covers -306 to -210.
    const float iconX = -kOfferWideButton.x / 2 + kOfferIconSize / 2 + 24;
    PopupLayout::Picture(button.gameObject(), "Icon", icon, {iconX, 4},
                         {kOfferIconSize, kOfferIconSize});
    return button;
}

}  // namespace

engine::Prefab OfferPopupTemplates::SuggestEnergy() {
    return {Settings::PopupSuggestEnergy, [](engine::GameObject& root) {
                engine::GameObject& panel = PopupLayout::MenuFrame(root, kOfferPanel, "");
                PopupLayout::Picture(panel, "Art", kEnergySprite, {0, 370}, kOfferArt);
                engine::Text& message = Message(panel, {0, 140}, kOfferMessage);
                auto& popup = root.AddComponent<PopupSuggestEnergyController>();
                popup.title = PopupLayout::TitleLabel(root);
                popup.suggestEnergyText = &message;
                using C = PopupSuggestEnergyController;
                // The buttons are 140 high and centred at -70, -240 and -410, so 30 units stay
                // free between them. The first reaches up to 0, and the message box ends above it
                // at 25.
                PopupLayout::Wire(PopupLayout::TextButton(panel, "RefillButton", "Refill", {0, -70},
                                                          kOfferWideButton),
                                  popup, &C::BuyBtn);
                PopupLayout::Wire(
                    IconButton(panel, "WatchVideoButton", "Watch Video", kVideoSprite, -240), popup,
                    &C::WatchVideo);
                PopupLayout::Wire(
                    IconButton(panel, "AskFriendButton", "Ask Friends", kFriendsSprite, -410),
                    popup, &C::AskFriendBtn);
                PopupLayout::Wire(PopupLayout::CloseButton(panel, kOfferPanel), popup,
                                  &C::ClosePopup);
            }};
}

engine::Prefab OfferPopupTemplates::SuggestScoin() {
    return {Settings::PopupSuggestScoin, [](engine::GameObject& root) {
                engine::GameObject& panel = PopupLayout::MenuFrame(root, kOfferPanel, "");
                PopupLayout::Picture(panel, "Art", kCoinsSprite, {0, 340}, kOfferArt);
                // The message box covers 205 down to -25, which leaves 20 units before the first
                // button's top at -45. Moving one row means checking its neighbours.
                engine::Text& message = Message(panel, {0, 90}, kOfferMessage);
                auto& popup = root.AddComponent<PopupSuggestScoin>();
                popup.title = PopupLayout::TitleLabel(root);
                popup.messageText = &message;
                using C = PopupSuggestScoin;
                PopupLayout::Wire(
                    IconButton(panel, "FreeScoinButton", "Free Scoin", kVideoSprite, -115), popup,
                    &C::FreeScoin);
                // The caption is put together from kFullVideoScoin, so the amount on the button
                // follows that constant when it changes.
                PopupLayout::Wire(
                    IconButton(panel, "FullVideoButton",
                               std::to_string(C::kFullVideoScoin) + " Scoin", kVideoSprite, -275),
                    popup, &C::WatchFullVideo);
                PopupLayout::Wire(
                    IconButton(panel, "AskFriendButton", "Ask Friends", kFriendsSprite, -435),
                    popup, &C::AskFriendBtn);
                PopupLayout::Wire(PopupLayout::CloseButton(panel, kOfferPanel), popup,
                                  &C::ClosePopup);
            }};
}

engine::Prefab OfferPopupTemplates::Notification() {
    return {Settings::PopupNotification, [](engine::GameObject& root) {
                engine::GameObject& panel = PopupLayout::MenuFrame(root, kNoticePanel, "");
                engine::Text& message = Message(panel, {0, 100}, kNoticeMessage);
                auto& popup = root.AddComponent<PopupNotification>();
                popup.title = PopupLayout::TitleLabel(root);
                popup.messageText = &message;
                // The only button is bound to Cancel, since this popup has no second answer to
                // tell apart.
                PopupLayout::Wire(
                    PopupLayout::TextButton(panel, "OkButton", "OK", {0, -250}, kPairButton), popup,
                    &PopupNotification::Cancel);
            }};
}

engine::Prefab OfferPopupTemplates::NotificationConfirm() {
    return {Settings::PopupNotificationConfirm, [](engine::GameObject& root) {
                engine::GameObject& panel = PopupLayout::MenuFrame(root, kNoticePanel, "");
                engine::Text& message = Message(panel, {0, 100}, kNoticeMessage);
                auto& popup = root.AddComponent<PopupNotificationConfirm>();
                popup.title = PopupLayout::TitleLabel(root);
                popup.messageText = &message;
                using C = PopupNotificationConfirm;
                // Half a button plus half the gap: 145 + 20 = 165. "Yes" then covers -310 to -20
                // and "No" 20 to 310, 40 units apart and inside the panel's 430 on each side.
                const float pairX = kPairButton.x / 2 + 20;
                PopupLayout::Wire(PopupLayout::TextButton(panel, "ConfirmButton", "Yes",
                                                          {-pairX, -250}, kPairButton),
                                  popup, &C::Confirm);
                PopupLayout::Wire(PopupLayout::TextButton(panel, "CancelButton", "No",
                                                          {pairX, -250}, kPairButton),
                                  popup, &C::Cancel);
            }};
}

}  // namespace taptail
