#include "game/online/FacebookManager.h"

#include "engine/log/Log.h"

namespace taptail {
namespace {

const char* const kNoNetwork = "no social network is connected";

}  // namespace

void FacebookManager::InitFacebook(InitCallback callback) {
    if (callback) callback(true);
}

bool FacebookManager::IsLogin() const {
    return false;
}

void FacebookManager::Login(LoginCallback callback) {
    ++loginsAsked_;
    engine::Log::Info(std::string("Social login not possible: ") + kNoNetwork);
    if (callback) callback(LoginResult{false, kNoNetwork});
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
