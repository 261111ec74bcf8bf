#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace taptail {

// The social network's SDK as the game uses it. One per process, chosen at
// start-up; FacebookManager and ApiManager reach it through Current().
class SocialSdk {
  public:
    struct LoginResult {
        bool loggedIn = false;
        std::string error;
    };

    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void(bool)> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    // The signed-in user's access token; empty while nobody is signed in.
    virtual std::string AccessToken() const = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const LoginResult&)> done) = 0;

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
