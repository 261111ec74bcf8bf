#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace taptail {

// The social network's SDK as the game uses it. One per process, chosen at
// start-up; FacebookManager and ApiManager reach it through Current().
class SocialSdk {
  public:
    struct LoginResult {
        bool loggedIn = false;
        std::string error;
    };

    // A Graph look-up's answer: an error text, else the result table, or
    // for picture queries the picture's PNG bytes.
    struct GraphResult {
        std::string error;
        nlohmann::json table = nlohmann::json::object();
        std::string picture;
    };
    struct LinkShare {
        std::string contentUrl;
        std::string title;
        std::string description;
        std::string imageUrl;
    };
    struct ShareResult {
        bool posted = false;
        std::string error;
    };
    struct AppRequest {
        std::string message;
        std::vector<std::string> filters;
        std::string data;
        std::string title;
    };
    // Its "to" entry holds the invited ids.
    struct RequestResult {
        std::string error;
        nlohmann::json table = nlohmann::json::object();
    };

    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void(bool)> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    // The signed-in user's access token; empty while nobody is signed in.
    virtual std::string AccessToken() const = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const LoginResult&)> done) = 0;
    // Ends the sign-in, so the next one asks again.
    virtual void LogOut() {}

    // Without a network these answer with an error at once.
    virtual void LogAppActivation() {}
    virtual void GraphGet(const std::string& query, std::function<void(const GraphResult&)> done);
    virtual void ShareLink(const LinkShare& share, std::function<void(const ShareResult&)> done);
    virtual void SendAppRequest(const AppRequest& request,
                                std::function<void(const RequestResult&)> done);
    // Once per frame: delivers what arrived.
    virtual void Update() {}

    static SocialSdk& Current();
    // Replaces the process's SDK; null restores the default.
    static void Use(std::unique_ptr<SocialSdk> sdk);
};

// No social network connected: ready at once, nobody ever signed in.
class NoSocialSdk : public SocialSdk {
  public:
    bool IsInitialized() const override { return true; }
    void Init(std::function<void(bool)> done) override;
    bool IsLoggedIn() const override { return false; }
    std::string AccessToken() const override { return ""; }
    void LogIn(const std::vector<std::string>& readPermissions,
               std::function<void(const LoginResult&)> done) override;
};

// Development sign-in (taptail play --dev-social NAME): always signed in as
// NAME, with the token that taptail-server --dev-accounts accepts.
class DevSocialSdk : public SocialSdk {
  public:
    explicit DevSocialSdk(std::string name) : name_(std::move(name)) {}
    bool IsInitialized() const override { return true; }
    void Init(std::function<void(bool)> done) override;
    bool IsLoggedIn() const override { return true; }
    std::string AccessToken() const override { return "dev-account:" + name_; }
    void LogIn(const std::vector<std::string>& readPermissions,
               std::function<void(const LoginResult&)> done) override;

  private:
    std::string name_;
};

}  // namespace taptail
