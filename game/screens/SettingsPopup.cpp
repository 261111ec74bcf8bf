/*
 * Carries out what the in-level and the map settings have in common, working from the player's
 * record. Each switch flips its flag, saves, tells the affected manager where there is one, and
 * redraws through SetButton, so the pictures are read back from the record. Replay and the
 * tutorial wait for a confirmation, sign-in and sign-out for the server; their callbacks check
 * that the popup still exists before using it.
 */
#include "game/screens/SettingsPopup.h"

#include "engine/core/Engine.h"
#include "game/ads/Analytics.h"
#include "game/core/Settings.h"
#include "game/online/ApiManager.h"
#include "game/progress/UserData.h"
#include "game/screens/FadePanel.h"
#include "game/screens/MapSelectionController.h"
#include "game/screens/PopupManager.h"
#include "game/screens/ServerSignIn.h"
#include "game/screens/SoundManager.h"
#include "game/screens/StringConstrain.h"
#include "game/screens/UiSound.h"
#include "game/util/ArrayHelper.h"

namespace taptail {

void SettingsPopup::Update() {
    PopupManager* popups = PopupManager::Instance();
    // Without this return, one press of the back key could close both the message and the settings
    // behind it.
    if (popups && (popups->isShown(Settings::PopupNotificationConfirm) ||
                   popups->isShown(Settings::PopupNotification)))
        return;
    PopupAnim::Update();
}

void SettingsPopup::SetButton() {
    const UserData& record = UserData::Instance();
    ShowSwitch(sfxToggle, record.SFXOn());
    ShowSwitch(bgmToggle, record.BGMOn());
    ShowSwitch(adsToggle, record.AdsOn());
    ShowSwitch(analyticsToggle, record.AnalyticsOn());
    if (tutorialButton) tutorialButton->SetActive(engine().HasScene(Settings::BeginTutorialScene));
    // Without a sign-in button the rest is skipped, the map lookup included, and mapSelection
    // stays as it was.
    if (!FBButton) return;
    if (auto* map = scene().FindObjectOfType<MapSelectionController>())
        mapSelection = map->gameObject();
    else
        mapSelection.Reset();
    ShowSignedIn(IsSignedIn());
}

void SettingsPopup::ShowSwitch(const engine::Ref<engine::Image>& image, bool on) const {
    if (image) image->sprite = on ? onSprite : offSprite;
}

void SettingsPopup::ToggleSFX() {
    UserData& record = UserData::Instance();
    record.SetSFXOn(!record.SFXOn());
    record.Save();
    if (SoundManager* sound = SoundManager::Instance()) sound->SetFXEnable(record.SFXOn());
    SetButton();
}

void SettingsPopup::ToggleBGM() {
    UserData& record = UserData::Instance();
    record.SetBGMOn(!record.BGMOn());
    record.Save();
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicEnable(record.BGMOn());
    SetButton();
}

// No manager is told here: the saved flag is all that changes.
void SettingsPopup::ToggleAds() {
    UserData& record = UserData::Instance();
    record.SetAdsOn(!record.AdsOn());
    record.Save();
    SetButton();
}

void SettingsPopup::ToggleAnalytics() {
    UserData& record = UserData::Instance();
    record.SetAnalyticsOn(!record.AnalyticsOn());
    record.Save();
    if (Analytics* analytics = Analytics::Instance()) analytics->ApplyRecordSwitch();
    SetButton();
}

void SettingsPopup::Replay() {
    engine::Ref<SettingsPopup> self(this);
    PopupManager::Instance()->OpenPopupNotificationConfirm(
        ArrayHelper::GetAny(StringConstrain::ReplayGameTitles),
        ArrayHelper::GetAny(StringConstrain::ReplayGameMsgs), [self] {
            if (!self) return;
            // The scene's name is read when the player confirms, not when the question opens.
            FadePanel::LoadThroughFade(self->engine().activeSceneName());
            PlayUiSound(SoundID::ButtonOpen);
            self->ClosePopup();
        });
}

void SettingsPopup::PlayTutorial() {
    engine::Ref<SettingsPopup> self(this);
    PopupManager::Instance()->OpenPopupNotificationConfirm(
        kTutorialTitle, StringConstrain::PlayTutorialMsg, [self] {
            if (!self) return;
            self->BeforeTutorial();
            FadePanel::LoadThroughFade(Settings::BeginTutorialScene);
            self->ClosePopup();
        });
}

void SettingsPopup::FBButtonClick() {
    // Asks for the state at each click instead of trusting the caption, which may be older.
    if (IsSignedIn())
        Logout();
    else
        LoginFB();
}

void SettingsPopup::ShowSignedIn(bool signedIn) {
    // An empty sprite name leaves the picture alone; the caption changes either way.
    if (const std::string& sprite = signedIn ? logoutSprite : loginSprite;
        FBButton && !sprite.empty())
        FBButton->sprite = sprite;
    if (FBCaption) FBCaption->SetText(signedIn ? kSignOutText : kSignInText);
}

void SettingsPopup::LoginFB(std::function<void()> callback) {
    engine::Ref<SettingsPopup> self(this);
    // Runs only after the server has agreed. The map and the button are updated only if they are
    // still there, while the caller's callback runs even when the popup is gone.
    ServerSignIn::Start([self, callback] {
        if (self && self->mapSelection)
            if (auto* map = self->mapSelection->GetComponent<MapSelectionController>())
                map->ShowSignedInProgress();
        if (self) self->ShowSignedIn(true);
        if (callback) callback();
    });
}

void SettingsPopup::Logout() {
    ApiManager* api = ApiManager::Instance();
    if (!api) return;
    PopupManager::Instance()->ShowActivityIndicator();
    engine::Ref<SettingsPopup> self(this);
    api->Logout([self](std::shared_ptr<ApiLogoutResut> result) {
        PopupManager::Instance()->HideActivityIndicator();
        // Any answer hides the indicator, but the button goes back to "Sign in" only on the
        // success code; after a failure it keeps offering the sign-out.
        if (result && result->Code == Settings::SuccessCode && self) self->ShowSignedIn(false);
    });
}

}  // namespace taptail
