#include "game/online/FacebookManager.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "game/core/Settings.h"

namespace taptail {
namespace {

const char* const kNoNetwork = "no social network is connected";

constexpr std::size_t kMaxIdLength = 64;

// Percent-encodes all but the unreserved characters of RFC 3986.
std::string UrlEncode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0f];
        }
    }
    return encoded;
}

}  // namespace

void FacebookManager::InitFacebook(InitCallback callback) {
    SocialSdk::Current().Init(std::move(callback));
}

bool FacebookManager::IsLogin() const {
    return SocialSdk::Current().IsLoggedIn();
}

bool FacebookManager::IsInitialized() const {
    return SocialSdk::Current().IsInitialized();
}

std::string FacebookManager::AccessToken() const {
    return SocialSdk::Current().AccessToken();
}

void FacebookManager::Login(LoginCallback callback) {
    ++loginsAsked_;
    SocialSdk::Current().LogIn(Settings::FBPerms, std::move(callback));
}

void FacebookManager::Share(const std::string& contentUrl, const std::string& info,
                            const std::string& imageUrl, ShareCallback /*callback*/) {
    sharesAsked_.push_back({contentUrl, info, imageUrl});
    // A post needs a signed-in player; a failed sign-in drops it unanswered.
    if (!IsLogin()) Login(nullptr);
}

void FacebookManager::RequestFriend(const std::string& title, const std::string& message,
                                    RequestObject object) {
    friendRequestsAsked_.push_back({title, message, object});
    if (!IsLogin()) Login(nullptr);
}

}  // namespace taptail

namespace taptail {

std::optional<std::string> FacebookManager::AppUserNameQuery(const std::string& uid) {
    const bool plain =
        !uid.empty() && uid.size() <= kMaxIdLength &&
        std::all_of(uid.begin(), uid.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
    if (!plain) return std::nullopt;
    return "me?fields=friends.uid(" + UrlEncode(uid) + ")";
}

void FacebookManager::GetAppUserName(const std::string& uid,
                                     std::function<void(const std::string&)> callback) {
    if (!callback) return;
    if (!AppUserNameQuery(uid)) {
        // The id itself is not logged: it came from outside.
        engine::Log::Info("Friend name not looked up: the id is not only digits and letters");
        callback("");
        return;
    }
    engine::Log::Info(std::string("Friend name not looked up: ") + kNoNetwork);
    callback("");
}

}  // namespace taptail
