/*
 * Opens the offline notice through PopupManager, with a scene object of its own type marking it as
 * shown.
 */
#include "game/screens/OfflineNotice.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/screens/PopupManager.h"

namespace taptail {

void OfflineNotice::Raise() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine || engine->scene().FindObjectOfType<OfflineNotice>()) return;
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    // Comes after the PopupManager check, so an attempt without one leaves no marker and can be
    // repeated.
    engine->scene().CreateObject("OfflineNotice").AddComponent<OfflineNotice>();
    engine::Log::Info("Offline notice: " + kMessage);
    popups->OpenPopupNotification(kTitle, kMessage);
}

}  // namespace taptail
