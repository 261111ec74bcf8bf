/*
 * Opens a confirmation popup on the release of Escape, provided nothing was in the way either when
 * the key went down or when it came up.
 */
#include "game/screens/BackKeyPrompt.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/screens/FadePanel.h"
#include "game/screens/PopupAnim.h"
#include "game/screens/PopupManager.h"

namespace taptail {

void BackKeyPrompt::Update() {
    const engine::Input& input = engine().input();
    // Set on each new press, so a press begun while busy also clears an earlier arm.
    if (input.GetKeyDown(engine::Key::Escape)) armed_ = !IsBusy();
    if (!input.GetKeyUp(engine::Key::Escape) || !armed_) return;
    armed_ = false;
    // Something may have opened while the key was held; the press is spent by then, not saved for
    // later.
    if (IsBusy()) return;
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopupNotificationConfirm(title, message, onConfirm);
}

bool BackKeyPrompt::IsBusy() const {
    if (scene().FindObjectOfType<PopupAnim>()) return true;
    if (FadePanel::IsActive() && FadePanel::Instance()->isCovering()) return true;
    const PopupManager* popups = PopupManager::IsActive() ? PopupManager::Instance() : nullptr;
    return popups && (popups->isActivityIndicatorShown() || popups->GetCurrentLevel() != 0);
}

}  // namespace taptail
