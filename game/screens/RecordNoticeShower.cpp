/*
 * Polls every frame, but calls Take only when a manager exists and the notice popup is hidden, so
 * a pending notice waits until it can be shown.
 */
#include "game/screens/RecordNoticeShower.h"

#include "game/core/Settings.h"
#include "game/progress/RecordNotices.h"
#include "game/screens/PopupManager.h"

namespace taptail {

void RecordNoticeShower::Update() {
    if (!PopupManager::IsActive()) return;
    PopupManager& popups = *PopupManager::Instance();
    if (popups.isShown(Settings::PopupNotification)) return;
    if (const auto notice = RecordNotices::Take())
        popups.OpenPopupNotification(notice->title, notice->message);
}

}  // namespace taptail
