#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/online/SocialSdk.h"
#include "game/screens/InsufficientType.h"
#include "game/util/Singleton.h"

namespace taptail {

// The game's wrapper over the social network's SDK (SocialSdk::Current()):
// sign-in, link shares, invitations and friends' names. Shares and
// invitations sign the player in first and are dropped when that fails.
// What was asked is kept, so the callers' wiring is observable.
class FacebookManager : public Singleton<FacebookManager> {
  public:
    // Data tags of the invites that earn scoin or energy.
    static inline const std::string Coin = "coin";
    static inline const std::string Energy = "energy";
    static inline const std::string ShareDescription =
        "Download this game on Appstore and Play store!";

    using LoginResult = SocialSdk::LoginResult;
    using ShareResult = SocialSdk::ShareResult;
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

    // The callback runs twice: at once, and again once the SDK is ready.
    void InitFacebook(InitCallback callback);
    bool IsLogin() const;
    bool IsInitialized() const;
    // The social network's access token of the signed-in player.
    std::string AccessToken() const;
    void Login(LoginCallback callback);
    // Signs in first when nobody is; posts only for a signed-in player. Without
    // a game server (and so no social network) the player is told so.
    void Share(const std::string& contentUrl, const std::string& info, const std::string& imageUrl,
               ShareCallback callback);
    void ShareLink(const std::string& contentUrl, const std::string& info,
                   const std::string& imageUrl, ShareCallback callback);
    // Signs in first when nobody is; asks friends only for a signed-in player.
    void RequestFriend(const std::string& title, const std::string& message, RequestObject object);
    // Invites the friends who do not play yet and records whom it went to.
    void Request(const std::string& title, const std::string& message, RequestObject object);

    // The display name of the friend with the id who plays the game, or ""
    // when there is none or the id is not one (only digits and letters are).
    static void GetAppUserName(const std::string& uid,
                               std::function<void(const std::string&)> callback);
    // The Graph query that looks the friend up; none for an id that is not
    // digits and letters, which could otherwise change what is asked.
    static std::optional<std::string> AppUserNameQuery(const std::string& uid);

    void Update() override { SocialSdk::Current().Update(); }

    int loginsAsked() const { return loginsAsked_; }
    const std::vector<ShareRequest>& sharesAsked() const { return sharesAsked_; }
    const std::vector<FriendRequest>& friendRequestsAsked() const { return friendRequestsAsked_; }

  private:
    // Runs `action` once the SDK is ready and the player signed in; drops it
    // when the sign-in fails.
    void WhenSignedIn(std::function<void()> action);

    int loginsAsked_ = 0;
    std::vector<ShareRequest> sharesAsked_;
    std::vector<FriendRequest> friendRequestsAsked_;
};

}  // namespace taptail
