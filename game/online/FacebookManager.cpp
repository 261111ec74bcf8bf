#include "game/online/FacebookManager.h"

#include "game/core/Settings.h"

namespace taptail {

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
