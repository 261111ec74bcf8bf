#include "game/online/OnlineSession.h"

#include <fstream>
#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "game/online/ApiManager.h"
#include "game/online/NetworkSocialSdk.h"
#include "game/online/OnlineSettings.h"
#include "game/online/SocialSdk.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupManager.h"

namespace taptail {
namespace {

// A development account or a named one signs in on its own at start.
bool& SignsInAtStart() {
    static bool named = false;
    return named;
}

// The first line of the file, without its line end; none when unreadable.
std::optional<std::string> ReadPassword(const std::string& path) {
    std::ifstream file(path);
    std::string password;
    // An empty file gives none, but a file whose first line is blank gives an empty password,
    // which counts as read.
    if (!file || !std::getline(file, password)) return std::nullopt;
    // getline removes only the '\n', so a file with CRLF line ends would otherwise leave "abc\r".
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return password;
}

// The sign-in dialog: the account named on the command line, else the
// game's sign-in popup.
NetworkSocialSdk::LoginDialog SignInDialog(const std::string& account,
                                           const std::string& passwordFile) {
    if (account.empty())
        return [](NetworkSocialSdk::Submit submit) {
            if (PopupManager::IsActive())
                PopupManager::Instance()->OpenPopupSignIn(std::move(submit));
            else
                submit(std::nullopt, nullptr);
        };
    std::optional<NetworkSocialSdk::Credentials> credentials;
    if (const std::optional<std::string> password = ReadPassword(passwordFile))
        credentials = NetworkSocialSdk::Credentials{account, *password};
    else
        engine::Log::Error("No social password: cannot read --social-password-file");
    return [credentials](const NetworkSocialSdk::Submit& submit) { submit(credentials, nullptr); };
}

}  // namespace

void OnlineSession::Configure(const std::string& server, const std::string& requestKey,
                              const std::string& devSocialName, const std::string& socialAccount,
                              const std::string& socialPasswordFile) {
    OnlineSettings& settings = OnlineSettings::Current();
    if (!server.empty()) settings.server = server;
    if (!requestKey.empty()) settings.requestKey = requestKey;
    OnlineSettings::LoadDefaults();
    SignsInAtStart() = !devSocialName.empty() || !socialAccount.empty();
    if (!devSocialName.empty()) {
        SocialSdk::Use(std::make_unique<DevSocialSdk>(devSocialName));
    } else if (settings.Complete()) {
        SocialSdk::Use(std::make_unique<NetworkSocialSdk>(
            settings.BaseUrl() + "/social", SignInDialog(socialAccount, socialPasswordFile)));
    }
}

void OnlineSession::Begin() {
    if (!SignsInAtStart() || UserData::Instance().IsFBLogin()) return;
    if (ApiManager* api = ApiManager::Instance())
        api->LoginSync([](std::shared_ptr<ApiLoginResult> result) {
            if (result && result->Code == Settings::SuccessCode)
                engine::Log::Info("Signed in to the game server as " + result->Name);
        });
}

void OnlineSession::End(double seconds) {
    if (!ApiManager::IsActive()) return;
    ApiManager* api = ApiManager::Instance();
    // Drained first so that earlier calls get their replies before the logout. Each wait has its
    // own limit, so the default 3.0 can add up to about 6 seconds.
    if (api->restApi) api->restApi->Drain(seconds);
    api->OnApplicationQuit(seconds);
}

}  // namespace taptail
