#include "game/online/SocialSdk.h"

#include "engine/log/Log.h"

namespace taptail {
namespace {

std::unique_ptr<SocialSdk>& Installed() {
    static std::unique_ptr<SocialSdk> sdk = std::make_unique<NoSocialSdk>();
    return sdk;
}

}  // namespace

SocialSdk& SocialSdk::Current() {
    return *Installed();
}

void SocialSdk::Use(std::unique_ptr<SocialSdk> sdk) {
    Installed() = sdk ? std::move(sdk) : std::make_unique<NoSocialSdk>();
}

void NoSocialSdk::Init(std::function<void(bool)> done) {
    if (done) done(true);
}

void NoSocialSdk::LogIn(const std::vector<std::string>&,
                        std::function<void(const LoginResult&)> done) {
    const char* const reason = "no social network is connected";
    engine::Log::Info(std::string("Social login not possible: ") + reason);
    if (done) done({false, reason});
}

void DevSocialSdk::Init(std::function<void(bool)> done) {
    if (done) done(true);
}

void DevSocialSdk::LogIn(const std::vector<std::string>&,
                         std::function<void(const LoginResult&)> done) {
    if (done) done({true, ""});
}

}  // namespace taptail
