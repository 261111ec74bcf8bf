#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/online/ApiResult.h"
#include "game/online/FacebookManager.h"
#include "game/online/FriendData.h"
#include "game/online/RestEndpoint.h"
#include "game/util/FixedUpdater.h"
#include "game/util/Singleton.h"

namespace taptail {

// The game server client: turns each game request into one JSON-over-HTTP
// call, parses the reply into its result class (which copies the server's
// values into the player record) and hands it to the callback. The uploads,
// the friends' boards and the friends' levels are routines that the caller
// starts on its own behaviour; they do all their work in their first step.
// Replies arrive on the main thread, in the frame their transfer ends.
class ApiManager : public Singleton<ApiManager> {
  public:
    // Set once a login reply below the failure codes has been read; never
    // cleared while the process runs.
    bool isServerLogin = false;
    engine::Ref<RestEndpoint> restApi;

    template <class Result>
    using Callback = std::function<void(std::shared_ptr<Result>)>;

    void LoginSync(Callback<ApiLoginResult> callback);
    void Login(Callback<ApiLoginResult> callback);
    void LoginFB(FacebookManager::LoginCallback callback);
    void Logout(Callback<ApiLogoutResut> callback);

    engine::Routine UpdateStats(Callback<ApiUserStatsResult> callback);
    engine::Routine UpdateMapInfo(Callback<ApiUpdateMapResult> callback);
    engine::Routine GetFriendStarsLeaderboard(int page,
                                              Callback<ApiNonLevelLeaderboardStarResult> callback);
    void GetStarsLeaderboard(int page, Callback<ApiGlobalNonLevelLeaderboardStarResult> callback);
    engine::Routine GetFriendScoresLeaderboard(
        int page, Callback<ApiNonLevelLeaderboardScoreResult> callback);
    void GetScoresLeaderboard(int page, Callback<ApiGlobalNonLevelLeaderboardScoreResult> callback);
    engine::Routine GetFriendMapLeaderboard(int page, int level,
                                            Callback<ApiLevelLeaderboardResult> callback);
    void GetMapLeaderboard(int page, int level, Callback<ApiGlobalLevelLeaderboardResult> callback);
    engine::Routine GetFriendHightestLevel(Callback<ApiFriendHightestLevelResult> callback);

    void UpdateToken(const std::string& token);
    void DeleteToken();

    // Timer callbacks.
    void CheckLogin();
    void UpdateInvitedFriend();

    // When the application quits: logs out and waits up to `seconds` for
    // the calls in flight.
    void OnApplicationQuit(double seconds = 2.0);

    const FixedUpdater& invitedFriendUpdater() const { return _invitedFriendUpdater; }
    const FixedUpdater& checkLoginUpdater() const { return _checkLoginUpdater; }

  protected:
    void OnSingletonAwake() override;
    void Update() override;

  private:
    template <class Result>
    void Call(RestRequest request, const std::string& method,
              const std::optional<nlohmann::json>& body, Callback<Result> callback,
              bool answerFailures, std::function<void()> onComplete = nullptr);
    template <class Result>
    void Authenticated(std::function<void()> call, Callback<Result> callback);
    template <class Result>
    void Global(const std::string& resource, Callback<Result> callback);
    template <class Result>
    void Friends(const std::string& resource, Callback<Result> callback);
    void SendLogin(const std::string& resource, bool sync, bool timed,
                   Callback<ApiLoginResult> callback, bool answerFailures);
    static nlohmann::json StatisticsBody();
    static std::string Page(int page) { return Settings::PageQuery + std::to_string(page); }

    std::string _accessToken;
    const std::string _loginPath = "sessions";
    const std::string _loginSyncPath = "login_sync";
    const std::string _logoutPath = "sessions/abc";
    const std::string _updateStats = "stats";
    const std::string _updateMapInfo = "levels";
    const std::string _getFriendStarsLeaderboard = "leaderboard/friend/stars";
    const std::string _getStarsLeaderboard = "leaderboard/global/stars";
    const std::string _getFriendScoresLeaderboard = "leaderboard/friend/scores";
    const std::string _getScoresLeaderboard = "leaderboard/global/scores";
    const std::string _getFriendHightestLevel = "friend_level_max";
    FixedUpdater _invitedFriendUpdater{30.0f};
    FixedUpdater _checkLoginUpdater{300.0f};
};

}  // namespace taptail
