/*
 * Drives the energy offer from opening to close. SetText picks shop or shortfall wording and keeps
 * that choice for the analytics action. Closing, watching a video and buying first claim the
 * popup's click and end in Close, so later presses are dropped; asking friends leaves the popup
 * usable. The services are looked up at each use and skipped when absent.
 */
#include "game/screens/PopupSuggestEnergyController.h"

#include "game/ads/Analytics.h"
#include "game/ads/FaceBookAds.h"
#include "game/online/FacebookManager.h"
#include "game/progress/StatsManager.h"
#include "game/screens/StringConstrain.h"
#include "game/screens/UiSound.h"
#include "game/util/ArrayHelper.h"

namespace taptail {
namespace {

// The reward kind of a rewarded video that pays energy.
constexpr int kEnergyAd = 0;

}  // namespace

void PopupSuggestEnergyController::SetText(bool isBuy) {
    // Stored before Report runs below, since Report picks the analytics action from it.
    _isBuy = isBuy;
    if (title)
        title->SetText(isBuy ? StringConstrain::BuyEnergyTitle
                             : StringConstrain::SuggestEnergyTitle);
    const std::string line = ArrayHelper::GetAny(isBuy ? StringConstrain::BuyEnergyMsg
                                                       : StringConstrain::SuggestEnergyMsg);
    if (suggestEnergyText) suggestEnergyText->SetText(line);
    Report("Open");
}

void PopupSuggestEnergyController::ClosePopup() {
    if (ClaimButtonClick()) Close();
}

void PopupSuggestEnergyController::AskFriendBtn() {
    // The click state is read here, not claimed, so the other buttons still work after a request
    // to friends.
    if (isButtonClicked()) return;
    if (FacebookManager* facebook = FacebookManager::Instance())
        facebook->RequestFriend(StringConstrain::InviteFriendTitle,
                                StringConstrain::InviteFriendMsg, RequestObject::Energy);
    Report("Ask Friend");
    PlayUiSound(SoundID::ButtonOpen);
}

void PopupSuggestEnergyController::WatchVideo() {
    if (!ClaimButtonClick()) return;
    Close();
    if (FaceBookAds* ads = FaceBookAds::Instance()) {
        // Set before the video is shown, because it says which reward the video pays.
        ads->adID = kEnergyAd;
        ads->ShowRewardedVideo();
    }
    Report("Watch Ads");
}

void PopupSuggestEnergyController::BuyBtn() {
    if (!ClaimButtonClick()) return;
    // Without a stats manager nothing is refilled, yet the popup still closes.
    if (StatsManager* stats = StatsManager::Instance()) stats->SetFullEnergy();
    Close();
    PlayUiSound(SoundID::ButtonOpen);
}

void PopupSuggestEnergyController::Close() {
    DeactivePopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonClose);
}

void PopupSuggestEnergyController::Report(const std::string& label) const {
    if (Analytics* analytics = Analytics::Instance())
        analytics->LogEvent(
            Analytics::Popup,
            _isBuy ? Analytics::PopupTypeBuyEnergy : Analytics::PopupTypeSuggestEnergy, label, 0);
}

}  // namespace taptail
