#include "game/screens/PopupUserStats.h"

#include <string>

#include "game/ads/Analytics.h"
#include "game/online/ApiManager.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/UiSound.h"

namespace taptail {
namespace {

void Show(const engine::Ref<engine::Text>& label, long long value) {
    if (label) label->SetText(std::to_string(value));
}

void Report(const std::string& label) {
    if (Analytics* analytics = Analytics::Instance())
        analytics->LogEvent(Analytics::Popup, Analytics::PopupUserStats, label, 0);
}

}  // namespace

void PopupUserStats::OnEnable() {
    PopupAnim::OnEnable();
    ShowPlayer();
    const UserData& record = UserData::Instance();
    // Summed wide: many levels of high scores do not wrap around.
    long long totalScore = 0;
    long long totalStars = 0;
    for (const LevelResult& result : record.MapsData()) {
        totalScore += result.score();
        totalStars += result.star();
    }
    Show(scores, totalScore);
    Show(stars, totalStars);
    Show(food, record.FoodEat());
    Show(reverseFood, record.ReverseFoodEat());
    Show(shield, record.ShieldEat());
    Show(died, record.Died());
    Report("Open");
}

// The picture stays the placeholder: pictures come with social sign-in.
void PopupUserStats::ShowPlayer() {
    const UserData& record = UserData::Instance();
    const bool signedIn = record.IsFBLogin();
    if (username)
        username->SetText(signedIn && !record.Username().empty() ? record.Username() : kGuestName);
    if (logoutButton) logoutButton->SetActive(signedIn);
}

void PopupUserStats::ClosePopup() {
    if (!ClaimButtonClick()) return;
    DeactivePopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonClose);
}

// The name and picture are shown again at once, while the record still
// says signed in; the sign-out's answer only hides the indicator.
void PopupUserStats::LogoutFB() {
    if (ApiManager* api = ApiManager::Instance()) {
        PopupManager::Instance()->ShowActivityIndicator();
        api->Logout([](std::shared_ptr<ApiLogoutResut>) {
            PopupManager::Instance()->HideActivityIndicator();
        });
    }
    ShowPlayer();
    Report("Logout Facebook");
}

}  // namespace taptail
