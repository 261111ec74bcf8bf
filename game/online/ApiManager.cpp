/*
 * Gates, sends and answers the calls to the game server. The uploads and the friends' boards pass
 * through Authenticated, which runs LoginSync first while isServerLogin is false; the global
 * boards need no login. Both routes end in Call, whose reply handler parses the response and then
 * runs the caller's callback. Parsing reaches back into this class: result classes set
 * isServerLogin and call UpdateToken or DeleteToken, so the login state has already changed when
 * the callback runs. Two timers, advanced from Update, repeat the login check and the invited
 * friend check.
 */
#include "game/online/ApiManager.h"

#include <chrono>

#include "engine/log/Log.h"
#include "game/online/ApiManageErrorHandle.h"
#include "game/online/OnlineSettings.h"
#include "game/online/SocialSdk.h"
#include "game/progress/Helper.h"
#include "game/progress/StatsManager.h"
#include "game/progress/UserData.h"

namespace taptail {
namespace {

// The clock starts when this function is called, not when the returned one runs, because start is
// captured by value. SendLogin calls it while preparing the request, so a reply 1.5 seconds later
// logs "Login time: 1.500000". A steady clock keeps changes to the system time out of the figure.
std::function<void()> LogLoginTime() {
    const auto start = std::chrono::steady_clock::now();
    return [start] {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        engine::Log::Info("Login time: " + std::to_string(elapsed.count()));
    };
}

// An empty callback is allowed and simply skipped. To pass nullptr as the result, a caller has to
// spell out Answer<Result>, since Result cannot be deduced from a null pointer literal.
template <class Result>
void Answer(const ApiManager::Callback<Result>& callback, std::shared_ptr<Result> result) {
    if (callback) callback(std::move(result));
}

}  // namespace

// An endpoint already assigned to restApi is kept with its own address and handler; only an unset
// one is built here.
void ApiManager::OnSingletonAwake() {
    if (!restApi) {
        // The endpoint and its error handler live on the manager's object.
        auto& endpoint = gameObject().AddComponent<RestEndpoint>();
        const OnlineSettings& settings = OnlineSettings::Current();
        endpoint.baseUrl = settings.BaseUrl();
        endpoint.requestKey = settings.requestKey;
        endpoint.SetErrorHandler(&gameObject().AddComponent<ApiManageErrorHandle>());
        restApi = &endpoint;
    }
    // The timers get their callbacks here, once. CheckLogin and UpdateInvitedFriend later call
    // Play with no argument to go on with the same ones.
    _invitedFriendUpdater.Play([this] { UpdateInvitedFriend(); });
    _checkLoginUpdater.Play([this] { CheckLogin(); });
}

void ApiManager::Update() {
    _invitedFriendUpdater.Update();
    _checkLoginUpdater.Update();
}

// The balance is worked out from the two totals instead of taken from the stored coin value, so
// the three numbers sent agree: 120 earned and 45 used gives 75.
nlohmann::json ApiManager::StatisticsBody() {
    const UserData& user = UserData::Instance();
    return {{Settings::NumEnergyParam, user.Energy()},
            {Settings::NumScoin, user.EarnScoin() - user.UsedScoin()},
            {Settings::NumScoinUsed, user.UsedScoin()},
            {Settings::NumScoinEarn, user.EarnScoin()}};
}

// Sends one request and turns its reply into a Result. A failed transfer reaches the callback, as
// null, only when answerFailures is set. Replies with a server failure code are not transfer
// failures: they parse normally and arrive with their Code and Message.
template <class Result>
void ApiManager::Call(RestRequest request, const std::string& method,
                      const std::optional<nlohmann::json>& body, Callback<Result> callback,
                      bool answerFailures, std::function<void()> onComplete) {
    // This handler runs after Call has returned, so it holds copies of the callback and flags, not
    // references to the parameters.
    auto done = [callback, answerFailures, onComplete](const RestResponse& response) {
        // Runs ahead of the error check, so the login time is logged for failed calls too.
        if (onComplete) onComplete();
        if (response.HasError) {
            if (answerFailures) Answer<Result>(callback, nullptr);
            return;
        }
        auto result = std::make_shared<Result>();
        // Covers the format errors thrown by the result classes as well as those of the JSON
        // library. Such a reply is logged and dropped without running the callback, whatever
        // answerFailures says.
        try {
            result->Parse(response.Resource);
        } catch (const std::exception& error) {
            engine::Log::Error("Dropping the reply to " + response.ResourcePath + ": " +
                               error.what());
            return;
        }
        Answer(callback, std::move(result));
    };
    // GET ignores the body, and a method name other than GET or POST is sent as DELETE.
    if (method == "GET")
        request.Get(std::move(done));
    else if (method == "POST")
        request.Post(body, std::move(done));
    else
        request.Delete(body, std::move(done));
}

// Runs call at once when the server login is done, otherwise after a successful LoginSync. A
// player who is not signed in, is offline or has no endpoint gets a null result without a login
// attempt.
template <class Result>
void ApiManager::Authenticated(std::function<void()> call, Callback<Result> callback) {
    if (!UserData::Instance().IsFBLogin() || !Helper::IsOnline() || !restApi) {
        Answer<Result>(callback, nullptr);
        return;
    }
    if (isServerLogin) {
        call();
        return;
    }
    // The login's callback runs after its reply has been parsed, so the new token is already in
    // the endpoint when call builds its request. A login with a code other than success answers
    // null and call is dropped.
    LoginSync([call, callback](std::shared_ptr<ApiLoginResult> login) {
        if (login && login->Code == Settings::SuccessCode)
            call();
        else
            Answer<Result>(callback, nullptr);
    });
}

// Sends no bearer token. The result classes used with it have CarriesToken false, so reading a
// global board leaves the stored token alone.
template <class Result>
void ApiManager::Global(const std::string& resource, Callback<Result> callback) {
    if (!Helper::IsOnline() || !restApi) {
        Answer<Result>(callback, nullptr);
        return;
    }
    Call<Result>(restApi->ResourceAt(resource), "GET", std::nullopt, callback, true);
}

template <class Result>
void ApiManager::Friends(const std::string& resource, Callback<Result> callback) {
    // The request is built inside the lambda, not before it, because a login may come first and
    // change the token that WithBearerAuth uses.
    Authenticated<Result>(
        [this, resource, callback] {
            Call<Result>(restApi->ResourceAt(resource).WithBearerAuth(), "GET", std::nullopt,
                         callback, true);
        },
        callback);
}

// With sync set, the local progress goes along with the social token; without it, the token goes
// alone. The offline check is repeated here because Login and LoginSync can be called without
// passing through Authenticated.
void ApiManager::SendLogin(const std::string& resource, bool sync, bool timed,
                           Callback<ApiLoginResult> callback, bool answerFailures) {
    engine::Log::Info("FB Logined");
    // No server to ask is a failed login, answered as one.
    if (!Helper::IsOnline() || !restApi) {
        if (answerFailures) Answer<ApiLoginResult>(callback, nullptr);
        return;
    }
    FacebookManager* social = FacebookManager::Instance();
    nlohmann::json body{{Settings::FBTokenParam, social ? social->AccessToken() : ""}};
    if (sync) {
        body.update(StatisticsBody());
        const std::vector<LevelResult>& levels = UserData::Instance().MapsData();
        // With no levels recorded the key is left out, instead of sending an empty list.
        if (!levels.empty()) body[Settings::LevelsParam] = levels;
    }
    // Without timing, nullptr becomes an empty function, which Call skips.
    Call<ApiLoginResult>(restApi->ResourceAt(resource), "POST", body, std::move(callback),
                         answerFailures, timed ? LogLoginTime() : nullptr);
}

// Uses the open social session, or asks for one first. A sign-in that ends without a session is
// answered with null, which Authenticated relies on to answer its own caller.
void ApiManager::LoginSync(Callback<ApiLoginResult> callback) {
    FacebookManager* social = FacebookManager::Instance();
    if (social && social->IsLogin()) {
        SendLogin(_loginSyncPath, true, true, std::move(callback), true);
        return;
    }
    LoginFB([this, callback](const FacebookManager::LoginResult&) {
        FacebookManager* after = FacebookManager::Instance();
        if (!after || !after->IsLogin()) {
            Answer<ApiLoginResult>(callback, nullptr);
            return;
        }
        SendLogin(_loginSyncPath, true, false, callback, true);
    });
}

// Unlike LoginSync it uploads no progress, and an abandoned sign-in or a failed transfer leaves
// the callback uncalled. ApiResult::Parse uses it to renew an expired token.
void ApiManager::Login(Callback<ApiLoginResult> callback) {
    FacebookManager* social = FacebookManager::Instance();
    if (social && social->IsLogin()) {
        SendLogin(_loginPath, false, true, std::move(callback), false);
        return;
    }
    LoginFB([this, callback](const FacebookManager::LoginResult&) {
        FacebookManager* after = FacebookManager::Instance();
        if (after && after->IsLogin()) SendLogin(_loginPath, false, false, callback, false);
    });
}

void ApiManager::LoginFB(FacebookManager::LoginCallback callback) {
    FacebookManager* social = FacebookManager::Instance();
    if (!social) return;
    if (social->IsInitialized()) {
        social->Login(std::move(callback));
        return;
    }
    // The initialisation may report more than once; one login is enough.
    auto asked = std::make_shared<bool>(false);
    // The flag is shared through a pointer because the lambda may be copied when stored; with a
    // plain captured bool each copy would count for itself.
    social->InitFacebook([callback, asked](bool ready) {
        FacebookManager* initialised = FacebookManager::Instance();
        // A report of not ready leaves the flag unset, so a later successful report can still
        // start the login.
        if (!ready || *asked || !initialised) return;
        *asked = true;
        initialised->Login(callback);
    });
}

// The local sign-out happens only when the reply is read, through ApiLogoutResut and DeleteToken.
// A failed transfer therefore leaves the player signed in and the callback uncalled.
void ApiManager::Logout(Callback<ApiLogoutResut> callback) {
    if (!Helper::IsOnline() || !UserData::Instance().IsFBLogin() || !restApi) {
        Answer<ApiLogoutResut>(callback, nullptr);
        return;
    }
    Call<ApiLogoutResut>(restApi->ResourceAt(_logoutPath).WithBearerAuth(), "DELETE", std::nullopt,
                         std::move(callback), false);
}

engine::Routine ApiManager::UpdateStats(Callback<ApiUserStatsResult> callback) {
    // StatisticsBody is called inside the lambda, so it reads the record after any login, whose
    // reply may have rewritten coins and energy. The routine ends without waiting for the reply,
    // which arrives through the callback alone.
    Authenticated<ApiUserStatsResult>(
        [this, callback] {
            Call<ApiUserStatsResult>(restApi->ResourceAt(_updateStats).WithBearerAuth(), "POST",
                                     StatisticsBody(), callback, true);
        },
        callback);
    co_return;
}

engine::Routine ApiManager::UpdateMapInfo(Callback<ApiUpdateMapResult> callback) {
    Authenticated<ApiUpdateMapResult>(
        [this, callback] {
            // Read at sending time for the same reason as in UpdateStats: a login just before may
            // have replaced levels and counters.
            const UserData& user = UserData::Instance();
            const nlohmann::json body{{Settings::LevelsParam, nlohmann::json(user.MapsData())},
                                      {Settings::FoodParam, user.FoodEat()},
                                      {Settings::ReverseFoodParam, user.ReverseFoodEat()},
                                      {Settings::ShieldParam, user.ShieldEat()},
                                      {Settings::DiedParam, user.Died()}};
            Call<ApiUpdateMapResult>(restApi->ResourceAt(_updateMapInfo).WithBearerAuth(), "POST",
                                     body, callback, true);
        },
        callback);
    co_return;
}

engine::Routine ApiManager::GetFriendStarsLeaderboard(
    int page, Callback<ApiNonLevelLeaderboardStarResult> callback) {
    // Result is deduced from the callback's type, so that type decides how the entries are read
    // and whether the reply's token is taken.
    Friends(_getFriendStarsLeaderboard + Page(page), std::move(callback));
    co_return;
}

void ApiManager::GetStarsLeaderboard(int page,
                                     Callback<ApiGlobalNonLevelLeaderboardStarResult> callback) {
    Global(_getStarsLeaderboard + Page(page), std::move(callback));
}

engine::Routine ApiManager::GetFriendScoresLeaderboard(
    int page, Callback<ApiNonLevelLeaderboardScoreResult> callback) {
    Friends(_getFriendScoresLeaderboard + Page(page), std::move(callback));
    co_return;
}

void ApiManager::GetScoresLeaderboard(int page,
                                      Callback<ApiGlobalNonLevelLeaderboardScoreResult> callback) {
    Global(_getScoresLeaderboard + Page(page), std::move(callback));
}

engine::Routine ApiManager::GetFriendMapLeaderboard(int page, int level,
                                                    Callback<ApiLevelLeaderboardResult> callback) {
    // One level's board lies under the scores path: level 7, page 2 gives
    // "leaderboard/friend/scores/7", then the page query ending in 2.
    Friends(_getFriendScoresLeaderboard + "/" + std::to_string(level) + Page(page),
            std::move(callback));
    co_return;
}

void ApiManager::GetMapLeaderboard(int page, int level,
                                   Callback<ApiGlobalLevelLeaderboardResult> callback) {
    Global(_getScoresLeaderboard + "/" + std::to_string(level) + Page(page), std::move(callback));
}

engine::Routine ApiManager::GetFriendHightestLevel(
    Callback<ApiFriendHightestLevelResult> callback) {
    Friends(_getFriendHightestLevel, std::move(callback));
    co_return;
}

// Called from ApiResult::Parse for each token-carrying result it reads, so the endpoint and the
// saved record move to the newest token together.
void ApiManager::UpdateToken(const std::string& token) {
    _accessToken = token;
    if (restApi) restApi->ConfigBearerAuth(token);
    UserData& user = UserData::Instance();
    user.SetAccessToken(token);
    user.SetIsFBLogin(true);
    user.Save();
}

// Clearing IsFBLogin makes Authenticated and Logout answer null until UpdateToken sets it again.
void ApiManager::DeleteToken() {
    // Signed out of the game is signed out of the social network too, so
    // the next sign-in may be another account's.
    SocialSdk::Current().LogOut();
    _accessToken.clear();
    if (restApi) restApi->ConfigBearerAuth("");
    UserData& user = UserData::Instance();
    user.SetAccessToken("");
    user.SetIsFBLogin(false);
    user.Save();
}

// Acts only while the record says signed in but this run has no server login yet; once
// isServerLogin is set, later rounds do nothing.
void ApiManager::CheckLogin() {
    _checkLoginUpdater.Stop();
    if (UserData::Instance().IsFBLogin() && !isServerLogin && Helper::IsOnline()) {
        auto logged = [](std::shared_ptr<ApiLoginResult> result) {
            if (result && result->Code == Settings::SuccessCode)
                engine::Log::Info("Login Successful");
        };
        FacebookManager* social = FacebookManager::Instance();
        if (social && social->IsInitialized()) {
            LoginSync(logged);
        } else if (social) {
            social->InitFacebook([this, logged](bool ready) {
                if (ready) LoginSync(logged);
            });
        }
    }
    // Reached on each path, without waiting for a login started above, so the check comes round
    // again even if that login fails.
    _checkLoginUpdater.Play();
}

void ApiManager::UpdateInvitedFriend() {
    // Stopped first, so the timer starts no second check while this one waits for its answer.
    _invitedFriendUpdater.Stop();
    FacebookManager* social = FacebookManager::Instance();
    if (!social || !social->IsLogin()) {
        _invitedFriendUpdater.Play();
        return;
    }
    engine::Log::Info("checked");
    FriendData::Instance().CheckCoinInvitedFriend([this](const std::string& name) {
        if (name.empty()) {
            engine::Log::Info("No coin name");
            return;
        }
        engine::Log::Info("Add coin");
        if (StatsManager* stats = StatsManager::Instance())
            stats->IncreaseScoin(Settings::CoinByInvite);
        _invitedFriendUpdater.Play();
    });
}

// Logout has to come before Drain, since Drain is there to give the request it has just sent time
// to finish. Offline or signed out, the callback gets null, hence the check on result.
void ApiManager::OnApplicationQuit(double seconds) {
    Logout([](std::shared_ptr<ApiLogoutResut> result) {
        if (result && result->Code == Settings::SuccessCode) engine::Log::Info("Logout Successful");
    });
    if (restApi) restApi->Drain(seconds);
}

}  // namespace taptail
