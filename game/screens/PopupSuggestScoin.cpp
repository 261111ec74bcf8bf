/*
 * Drives the scoin offer, as a shop or as the answer to a shortfall. SetText stores the mode and
 * the reason, which Action later turns into the analytics action for every report. The two video
 * buttons and closing claim the click and close the popup, while asking friends leaves it open.
 */
#include "game/screens/PopupSuggestScoin.h"

#include "game/ads/Analytics.h"
#include "game/ads/FaceBookAds.h"
#include "game/ads/VexilAds.h"
#include "game/online/FacebookManager.h"
#include "game/screens/StringConstrain.h"
#include "game/screens/UiSound.h"
#include "game/util/ArrayHelper.h"

namespace taptail {
namespace {

// The reward kind of a rewarded video that pays scoin.
constexpr int kScoinAd = 1;

}  // namespace

void PopupSuggestScoin::SetText(int value, bool isBuy, InsufficientType type) {
    // Both fields are set before the closing Report, which reads them through Action. For example,
    // SetText(250, false, InsufficientType::Skin) shows the insufficient title with the skin
    // message for 250; with isBuy true, value goes unused.
    _type = type;
    _isBuy = isBuy;
    if (isBuy) {
        if (title) title->SetText(StringConstrain::BuyScoinTitle);
        const std::string line = ArrayHelper::GetAny(StringConstrain::BuyScoinMsg);
        if (messageText) messageText->SetText(line);
    } else {
        if (title) title->SetText(StringConstrain::InsufficientTitle);
        std::string message;
        switch (type) {
            case InsufficientType::UnlockMap:
                message = StringConstrain::UnlockMapInsufficientMsgFormat(value);
                break;
            case InsufficientType::Skin:
                message = StringConstrain::SkinInsufficientMsgFormat(value);
                break;
            case InsufficientType::Toolkit:
                message = StringConstrain::ToolkitInsufficientMsgFormat(value);
                break;
            case InsufficientType::None:
                break;
        }
        // For None the message is still empty here, so the label keeps its earlier text.
        if (messageText && !message.empty()) messageText->SetText(message);
    }
    Report("Open");
}

void PopupSuggestScoin::ClosePopup() {
    if (ClaimButtonClick()) Close();
}

void PopupSuggestScoin::FreeScoin() {
    if (!ClaimButtonClick()) return;
    if (FaceBookAds* ads = FaceBookAds::Instance()) {
        // Marks the video as paying scoin, so it has to be set before the video is shown.
        ads->adID = kScoinAd;
        ads->ShowRewardedVideo();
    }
    Close();
    Report("Watch Ads");
    PlayUiSound(SoundID::ButtonOpen);
}

void PopupSuggestScoin::WatchFullVideo() {
    if (!ClaimButtonClick()) return;
    Close();
    // The amount is handed over with the request; nothing is credited here.
    if (VexilAds* ads = VexilAds::Instance()) ads->WatchVideoForScoin(kFullVideoScoin);
    Report("Watch Full Video");
}

void PopupSuggestScoin::AskFriendBtn() {
    if (isButtonClicked()) return;
    if (FacebookManager* facebook = FacebookManager::Instance())
        facebook->RequestFriend(StringConstrain::InviteFriendTitle,
                                StringConstrain::InviteFriendMsg, RequestObject::Coin);
    Report("Ask Friend");
    PlayUiSound(SoundID::ButtonOpen);
}

void PopupSuggestScoin::Close() {
    DeactivePopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonClose);
}

std::string PopupSuggestScoin::Action() const {
    // A shop has no shortfall reason, so its action leaves out the type.
    if (_isBuy) return Analytics::PopupTypeBuyCoin;
    return StringConstrain::Format("{0} for {1}", {Analytics::PopupTypeSuggestCoin, NameOf(_type)});
}

void PopupSuggestScoin::Report(const std::string& label) const {
    if (Analytics* analytics = Analytics::Instance())
        analytics->LogEvent(Analytics::Popup, Action(), label, 0);
}

}  // namespace taptail
