#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/online/SocialSdk.h"
#include "game/screens/InsufficientType.h"
#include "game/util/Singleton.h"

namespace taptail {

// The game's wrapper over the social network's SDK (SocialSdk::Current()).
// Without a network connected the SDK reports ready, nobody is ever signed
// in, a sign-in asked for answers with an error, and shares and friend
// requests that need a signed-in player therefore go nowhere. What was
// asked is kept, so the callers' wiring is observable.
class FacebookManager : public Singleton<FacebookManager> {
  public:
    // Data tags of the invites that earn scoin or energy.
    static inline const std::string Coin = "coin";
    static inline const std::string Energy = "energy";

    using LoginResult = SocialSdk::LoginResult;
    struct ShareResult {
        bool posted = false;
        std::string error;
    };
    struct ShareRequest {
        std::string contentUrl;
        std::string info;
        std::string imageUrl;
    };
    struct FriendRequest {
        std::string title;
        std::string message;
        RequestObject object;
    };

    using InitCallback = std::function<void(bool)>;
    using LoginCallback = std::function<void(const LoginResult&)>;
    using ShareCallback = std::function<void(const ShareResult&)>;

    void InitFacebook(InitCallback callback);
    bool IsLogin() const;
    bool IsInitialized() const;
    // The social network's access token of the signed-in player.
    std::string AccessToken() const;
    void Login(LoginCallback callback);
    // Signs in first when nobody is; posts only for a signed-in player.
    void Share(const std::string& contentUrl, const std::string& info, const std::string& imageUrl,
               ShareCallback callback);
    // Signs in first when nobody is; asks friends only for a signed-in player.
    void RequestFriend(const std::string& title, const std::string& message, RequestObject object);

    // The display name of the friend with the id who plays the game, or ""
    // when there is none or the id is not one (only digits and letters are).
    static void GetAppUserName(const std::string& uid,
                               std::function<void(const std::string&)> callback);
    // The Graph query that looks the friend up; none for an id that is not
    // digits and letters, which could otherwise change what is asked.
    static std::optional<std::string> AppUserNameQuery(const std::string& uid);

    int loginsAsked() const { return loginsAsked_; }
    const std::vector<ShareRequest>& sharesAsked() const { return sharesAsked_; }
    const std::vector<FriendRequest>& friendRequestsAsked() const { return friendRequestsAsked_; }

  private:
    int loginsAsked_ = 0;
    std::vector<ShareRequest> sharesAsked_;
    std::vector<FriendRequest> friendRequestsAsked_;
};

}  // namespace taptail
