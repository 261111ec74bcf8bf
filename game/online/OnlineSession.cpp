#include "game/online/OnlineSession.h"

#include <memory>

#include "engine/log/Log.h"
#include "game/online/ApiManager.h"
#include "game/online/OnlineSettings.h"
#include "game/online/SocialSdk.h"
#include "game/progress/UserData.h"

namespace taptail {
namespace {

bool& DevAccount() {
    static bool dev = false;
    return dev;
}

}  // namespace

void OnlineSession::Configure(const std::string& server, const std::string& requestKey,
                              const std::string& devSocialName) {
    OnlineSettings& settings = OnlineSettings::Current();
    if (!server.empty()) settings.server = server;
    if (!requestKey.empty()) settings.requestKey = requestKey;
    OnlineSettings::LoadDefaults();
    DevAccount() = !devSocialName.empty();
    if (DevAccount()) SocialSdk::Use(std::make_unique<DevSocialSdk>(devSocialName));
}

void OnlineSession::Begin() {
    if (!DevAccount() || UserData::Instance().IsFBLogin()) return;
    if (ApiManager* api = ApiManager::Instance())
        api->LoginSync([](std::shared_ptr<ApiLoginResult> result) {
            if (result && result->Code == Settings::SuccessCode)
                engine::Log::Info("Signed in to the game server as " + result->Name);
        });
}

void OnlineSession::End(double seconds) {
    if (!ApiManager::IsActive()) return;
    ApiManager* api = ApiManager::Instance();
    if (api->restApi) api->restApi->Drain(seconds);
    api->OnApplicationQuit(seconds);
}

}  // namespace taptail
