#include "game/online/SocialSdk.h"

#include "engine/log/Log.h"

namespace taptail {
namespace {

const char* const kNoNetwork = "no social network is connected";

// Created on first use, so Current() has an object to return even before Use() is called.
std::unique_ptr<SocialSdk>& Installed() {
    static std::unique_ptr<SocialSdk> sdk = std::make_unique<NoSocialSdk>();
    return sdk;
}

}  // namespace

SocialSdk& SocialSdk::Current() {
    return *Installed();
}

void SocialSdk::Use(std::unique_ptr<SocialSdk> sdk) {
    // The assignment destroys the previous SDK, so a reference obtained from Current() must not be
    // kept across this call.
    Installed() = sdk ? std::move(sdk) : std::make_unique<NoSocialSdk>();
}

void SocialSdk::GraphGet(const std::string&, std::function<void(const GraphResult&)> done) {
    if (done) done({kNoNetwork, nlohmann::json::object(), ""});
}

void SocialSdk::ShareLink(const LinkShare&, std::function<void(const ShareResult&)> done) {
    if (done) done({false, kNoNetwork});
}

void SocialSdk::SendAppRequest(const AppRequest&, std::function<void(const RequestResult&)> done) {
    if (done) done({kNoNetwork, nlohmann::json::object()});
}

void NoSocialSdk::Init(std::function<void(bool)> done) {
    if (done) done(true);
}

void NoSocialSdk::LogIn(const std::vector<std::string>&,
                        std::function<void(const LoginResult&)> done) {
    engine::Log::Info("Social login not possible: " + std::string(kNoNetwork));
    if (done) done({false, kNoNetwork});
}

void DevSocialSdk::Init(std::function<void(bool)> done) {
    if (done) done(true);
}

void DevSocialSdk::LogIn(const std::vector<std::string>&,
                         std::function<void(const LoginResult&)> done) {
    if (done) done({true, ""});
}

}  // namespace taptail
