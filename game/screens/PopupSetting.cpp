/*
 * Pauses the level while its settings are open. OnEnable stops the root clock and sets the shared
 * pause flag; ClosePopup undoes both in the callback it gives the closing animation, unless
 * something else holds the pause. Quit asks for confirmation through PopupManager, then leaves for
 * the map and closes by the same path.
 */
#include "game/screens/PopupSetting.h"

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "game/ads/Analytics.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/GUIController.h"
#include "game/core/Settings.h"
#include "game/online/FacebookManager.h"
#include "game/progress/MapManager.h"
#include "game/progress/UserData.h"
#include "game/screens/FadePanel.h"
#include "game/screens/PopupManager.h"
#include "game/screens/StringConstrain.h"
#include "game/screens/UiSound.h"
#include "game/util/ArrayHelper.h"

namespace taptail {

void PopupSetting::OnEnable() {
    PopupAnim::OnEnable();
    SetBoardPaused(true);
}

void PopupSetting::SetBoardPaused(bool paused) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    // Resuming sets the scale to 1 and not to a remembered value, so a different speed set before
    // the pause is not brought back.
    if (engine::GlobalClock* root = engine->clocks().Find(GameClocks::Root))
        root->SetLocalTimeScale(paused ? 0 : 1);
    if (Common* common = Common::ShareInstance()) common->isGamePause = paused;
}

void PopupSetting::ClosePopup() {
    if (!ClaimButtonClick()) return;
    // Captures nothing, so it does not depend on this popup still existing. The other holders of
    // the pause are checked when it runs, not at the click.
    DeactivePopupAnim(gameObject(), [] {
        // The level's menu or a tutorial hint holds the pause of its own.
        const GUIController* gui = GUIController::Instance();
        if (gui && gui->isMenuShowed) return;
        const Common* common = Common::ShareInstance();
        if (common && common->isShowingTutorial) return;
        SetBoardPaused(false);
    });
    PlayUiSound(SoundID::ButtonClose);
}

void PopupSetting::Quit() {
    // The confirmation keeps its action until the next question replaces it, so the action can
    // outlive this popup and has to check.
    engine::Ref<PopupSetting> self(this);
    PopupManager::Instance()->OpenPopupNotificationConfirm(
        ArrayHelper::GetAny(StringConstrain::QuitGameTitles),
        ArrayHelper::GetAny(StringConstrain::QuitGameMsgs), [self] {
            if (!self) return;
            PopupManager& popups = *PopupManager::Instance();
            popups.HideTapToPlay();
            popups.HideTapToReturn();
            FadePanel::LoadThroughFade(Settings::MapSelectScene);
            if (Analytics* analytics = Analytics::Instance())
                analytics->LogLevel(MapManager::Instance()->currentLevelPlayed, LogLevelType::Quit);
            // Saved with the record's next save.
            UserData& record = UserData::Instance();
            if (!record.CompleteBeginTutorial()) record.SetCompleteBeginTutorial(true);
            // If another button has already claimed the click, only this close is skipped; the
            // quit above has still taken effect.
            self->ClosePopup();
        });
}

void PopupSetting::BeforeTutorial() {
    PopupManager& popups = *PopupManager::Instance();
    popups.HideTapToPlay();
    popups.HideTapToReturn();
}

bool PopupSetting::IsSignedIn() const {
    const FacebookManager* facebook = FacebookManager::Instance();
    return facebook && facebook->IsLogin();
}

}  // namespace taptail
