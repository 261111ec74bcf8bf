/*
 * Runs one sign-in attempt: without an API or a connection it raises the offline notice, otherwise
 * it asks the server and acts on the answer in a callback.
 */
#include "game/screens/ServerSignIn.h"

#include "engine/log/Log.h"
#include "game/core/Settings.h"
#include "game/online/ApiManager.h"
#include "game/progress/Helper.h"
#include "game/progress/StatsManager.h"
#include "game/screens/OfflineNotice.h"
#include "game/screens/PopupManager.h"

namespace taptail {

// Without a game server the sign-in cannot start; the player is told, and
// play goes on.
void ServerSignIn::Start(std::function<void()> signedIn) {
    ApiManager* api = ApiManager::Instance();
    if (!api || !Helper::IsOnline()) {
        OfflineNotice::Raise();
        return;
    }
    PopupManager::Instance()->ShowActivityIndicator();
    api->LoginSync([signedIn](std::shared_ptr<ApiLoginResult> result) {
        // Comes before the checks, so an empty or refused answer clears the indicator too.
        PopupManager::Instance()->HideActivityIndicator();
        if (!result) return;
        if (result->Code != Settings::SuccessCode) {
            engine::Log::Info("Sign-in refused: " + result->Message);
            return;
        }
        // The follow-up is optional; the statistics are uploaded with or without it.
        if (signedIn) signedIn();
        if (StatsManager* stats = StatsManager::Instance()) stats->UpdateStats();
    });
}

}  // namespace taptail
