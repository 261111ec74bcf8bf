/*
 * Closes the map's settings with the popup animation, or leaves for the play scene first.
 */
#include "game/screens/PopupMapSetting.h"

#include "game/core/Settings.h"
#include "game/progress/UserData.h"
#include "game/screens/FadePanel.h"
#include "game/screens/UiSound.h"

namespace taptail {

void PopupMapSetting::ClosePopup() {
    if (!ClaimButtonClick()) return;
    DeactivePopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonClose);
}

void PopupMapSetting::BackToMainMenu() {
    // Only tests the claim, because ClosePopup takes it; claiming here would make ClosePopup
    // return early and leave the popup open.
    if (isButtonClicked()) return;
    FadePanel::LoadThroughFade(Settings::PlayScene);
    ClosePopup();
}

bool PopupMapSetting::IsSignedIn() const {
    return UserData::Instance().IsFBLogin();
}

}  // namespace taptail
