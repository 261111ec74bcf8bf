#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/online/CurlTransport.h"
#include "game/online/SocialSdk.h"

namespace taptail {

// The SDK of the social network that taptail-server serves under /social/.
// Signing in asks the login dialog for a name and password; the token it
// gets is sent as a bearer token with every Graph call. A call the network
// refuses for the token (expired or revoked) signs the player out.
class NetworkSocialSdk : public SocialSdk {
  public:
    struct Credentials {
        std::string name;
        std::string password;
    };
    // The network's verdict on one attempt: "" when signed in, else why not.
    using Verdict = std::function<void(const std::string& error)>;
    // What the dialog hands back: the credentials entered, or none when the
    // player closed it. A dialog that can show a refusal and let the player
    // try again passes a verdict handler; without one the first refusal
    // ends the sign-in.
    using Submit = std::function<void(const std::optional<Credentials>&, Verdict)>;
    // Shows the sign-in dialog, which submits until it closes.
    using LoginDialog = std::function<void(Submit)>;

    // `socialUrl` is the network's address, ".../social", without a final '/'.
    NetworkSocialSdk(std::string socialUrl, LoginDialog dialog);

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void(bool)> done) override;
    bool IsLoggedIn() const override { return !token_.empty(); }
    std::string AccessToken() const override { return token_; }
    void LogIn(const std::vector<std::string>& readPermissions,
               std::function<void(const LoginResult&)> done) override;
    void GraphGet(const std::string& query, std::function<void(const GraphResult&)> done) override;
    void ShareLink(const LinkShare& share, std::function<void(const ShareResult&)> done) override;
    void SendAppRequest(const AppRequest& request,
                        std::function<void(const RequestResult&)> done) override;
    void Update() override;

    // The signed-in account's id; empty while nobody is signed in.
    const std::string& userId() const { return userId_; }
    void LogOut() override;
    // The names of the network's accounts, for the development sign-in's
    // account list; none when the network cannot say.
    void ListAccounts(std::function<void(const std::vector<std::string>&)> done);
    void SetTimeouts(long connectMs, long totalMs) { transport_.SetTimeouts(connectMs, totalMs); }

  private:
    // A graph call's answer as JSON, or the reason it failed.
    struct Answer {
        std::string error;
        nlohmann::json body;
        std::string raw;
    };
    void Call(const std::string& method, const std::string& resource,
              const std::optional<nlohmann::json>& body, std::function<void(const Answer&)> done);

    std::string url_;
    LoginDialog dialog_;
    CurlTransport transport_;
    bool initialized_ = false;
    std::vector<std::function<void(bool)>> initWaiting_;
    std::string token_;
    std::string userId_;
};

}  // namespace taptail
