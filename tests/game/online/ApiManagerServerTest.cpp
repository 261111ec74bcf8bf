/*
 * Runs the online client against a real taptail-server process on loopback, to check that both
 * sides agree on logins, uploads, boards and tokens. The fixture starts the server and connects
 * the client as player ann; OtherPlayer adds rivals by plain HTTP, past the client and its
 * UserData. Most calls need LoginSync first, as it fills the token and sign-in flags that
 * authenticated calls read. Await and Pump keep the engine ticking until an answer or a log line
 * arrives.
 */
#include <httplib.h>

#include "game/online/OnlineFixture.h"
#include "game/online/OnlineSession.h"
#include "game/progress/MapManager.h"
#include "server/SocialAccounts.h"
#include "support/ServerProcess.h"

namespace taptail::testing {
namespace {

using nlohmann::json;

// The server outlives the client, so that the client's connections are
// closed before the server stops.
struct WithServer {
    // Two rows a page let three players spill over to a second page.
    ServerProcess server_{{"--page-size", "2"}};
};

// The client against taptail-server itself, over loopback HTTP.
class ApiManagerServerTest : protected WithServer, public OnlineFixture {
  protected:
    ApiManagerServerTest() { Connect(server_.url(), server_.key()); }

    // Another player, signed in and uploading straight over HTTP.
    void OtherPlayer(const std::string& name, int level, int score, int star,
                     const std::vector<std::string>& friends = {}) {
        // Uses its own HTTP client, so ann's token and local record stay untouched. The ASSERTs
        // below leave only this helper, not the test that called it.
        httplib::Client client("127.0.0.1", server_.port());
        const httplib::Headers headers{{"Request-Token", server_.key()}};
        // The friend list travels inside the sign-in token, so friendship is set up by the login
        // and needs no further request.
        const json signIn{{"facebook_token", server::DevAccounts::Mint(name, friends)}};
        const auto login = client.Post("/sessions", headers, signIn.dump(), "application/json");
        ASSERT_TRUE(login);
        const std::string token = json::parse(login->body)["result"]["access_token"];
        httplib::Headers authenticated = headers;
        // Signing in takes the request key only; uploading takes the key and the token together,
        // hence the copied headers.
        authenticated.emplace("Access-Token", token);
        const json upload{
            {"levels", json::array({{{"level_id", level}, {"score", score}, {"star", star}}})},
            {"food", 0},
            {"reverse_food", 0},
            {"shield", 0},
            {"died", 0}};
        const auto uploaded =
            client.Post("/levels", authenticated, upload.dump(), "application/json");
        ASSERT_TRUE(uploaded);
        ASSERT_EQ(json::parse(uploaded->body)["code"], 200);
    }

    std::shared_ptr<ApiLoginResult> LoginSync() {
        return Await<ApiLoginResult>([&](auto callback) { Api().LoginSync(callback); });
    }
};

TEST_F(ApiManagerServerTest, LoginSyncUploadsLocalProgressAndTakesTheServersRecord) {
    UserData& user = UserData::Instance();
    user.SetEnergy(7);
    user.SetEarnScoin(50);
    user.SetUsedScoin(20);
    user.SetMapsData({LevelResult(1, 500, 2), LevelResult(2, 300, 1)});
    const auto login = LoginSync();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->Code, 200);
    EXPECT_EQ(login->Name, "ann");
    EXPECT_EQ(login->HightestLevel, 2);
    EXPECT_TRUE(Api().isServerLogin);
    EXPECT_TRUE(user.IsFBLogin());
    EXPECT_EQ(user.AccessToken().size(), 64u);
    EXPECT_EQ(user.Username(), "ann");
    EXPECT_EQ(user.Energy(), 7);
    // 50 earned minus 20 used.
    EXPECT_EQ(user.Scoin(), 30);
    EXPECT_EQ(user.MapsData(),
              (std::vector<LevelResult>{LevelResult(1, 500, 2), LevelResult(2, 300, 1)}));
    EXPECT_TRUE(log_.Contains("FB Logined"));
    // No log line shows the token.
    for (const engine::LogLine& line : log_.Lines())
        EXPECT_EQ(line.text.find(user.AccessToken()), std::string::npos) << line.text;
    EXPECT_TRUE(LogMentions("\"access_token\":\"(hidden)\""));

    // A fresh device of the same player gets everything back.
    UserData::ForgetInstanceForTests();
    // Forgetting the instance clears only the memory. The saved file has to go as well, or a new
    // instance could find the old progress on disk and the login would prove nothing.
    std::filesystem::remove(Helper::GetFilePath(UserData::UserDataFile));
    const auto again = LoginSync();
    ASSERT_TRUE(again);
    EXPECT_EQ(UserData::Instance().MapsData().size(), 2u);
}

TEST_F(ApiManagerServerTest, UploadsReachTheServerAndItsBoards) {
    ASSERT_TRUE(LoginSync());
    // A won board: MapManager records it and uploads it.
    MapManager::Instance()->currentLevelPlayed = 1;
    MapManager::Instance()->FinishLevel(700, 3);
    // FinishLevel hands back no result to wait for, so the upload is followed through the log
    // before the board is asked.
    ASSERT_TRUE(Pump([&] { return LogMentions("\"levels\":[{\"level_id\":1"); }));
    const auto board = Await<ApiGlobalNonLevelLeaderboardScoreResult>(
        [&](auto callback) { Api().GetScoresLeaderboard(1, callback); });
    ASSERT_TRUE(board);
    ASSERT_EQ(board->Data.size(), 1u);
    EXPECT_EQ(board->Data[0].Name, "ann");
    EXPECT_EQ(board->Data[0].Score, 700);
    EXPECT_EQ(board->Data[0].Rank, 1);

    UserData::Instance().SetEarnScoin(80);
    UserData::Instance().SetUsedScoin(30);
    UserData::Instance().SetEnergy(4);
    // A null result is an answer too. The separate flag tells "answered with null" from "not
    // answered yet", which the pointer alone could not.
    bool statsDone = false;
    std::shared_ptr<ApiUserStatsResult> stats;
    Start(Api().UpdateStats([&](auto result) {
        stats = result;
        statsDone = true;
    }));
    ASSERT_TRUE(Pump([&] { return statsDone; }));
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->Code, 200);
    // 80 earned minus 30 used; no balance was set by hand.
    EXPECT_EQ(UserData::Instance().Scoin(), 50);
    EXPECT_EQ(UserData::Instance().Energy(), 4);

    std::shared_ptr<ApiUpdateMapResult> map;
    bool mapDone = false;
    Start(Api().UpdateMapInfo([&](auto result) {
        map = result;
        mapDone = true;
    }));
    ASSERT_TRUE(Pump([&] { return mapDone; }));
    ASSERT_TRUE(map);
    // The reply to the upload returns the levels as the server holds them, so this shows the win
    // was stored with its score and stars.
    EXPECT_EQ(map->Levels, (std::vector<LevelResult>{LevelResult(1, 700, 3)}));
}

TEST_F(ApiManagerServerTest, EveryBoardPagesToItsEnd) {
    // Bob has score 900 with 3 stars, cy 400 with 1 and ann 400 with 2. The equal scores give a
    // tie on one board, while the stars put all three in a different order. Ann logs in last, so
    // cy's 400 is the older one.
    OtherPlayer("bob", 1, 900, 3, {"ann"});
    OtherPlayer("cy", 1, 400, 1, {"ann"});
    UserData::Instance().SetMapsData({LevelResult(1, 400, 2)});
    ASSERT_TRUE(LoginSync());

    // Pages 1 to 3 of a board (two rows a page) as names and ranks; ann
    // and cy tie on score, cy reached it first. Friendship goes both ways:
    // bob and cy named ann.
    using Page = std::vector<std::pair<std::string, int>>;
    // Result appears only inside a std::function parameter, which cannot be deduced from a lambda.
    // The callers below therefore name it through operator()<...>.
    auto pages = [&]<class Result>(std::function<void(int, ApiManager::Callback<Result>)> fetch) {
        std::vector<Page> seen;
        for (int page = 1; page <= 3; ++page) {
            const auto result = Await<Result>(
                [&](ApiManager::Callback<Result> callback) { fetch(page, callback); });
            Page rows;
            if (result)
                for (const auto& entry : result->Data) rows.emplace_back(entry.Name, entry.Rank);
            seen.push_back(rows);
        }
        return seen;
    };
    // Equal scores share a rank: cy and ann are both 2, though the page break falls between them.
    // The third page is empty, which is how a board ends.
    const std::vector<Page> byScore = {{{"bob", 1}, {"cy", 2}}, {{"ann", 2}}, {}};
    // With 3, 2 and 1 stars there is no tie, so the ranks run 1, 2, 3 and ann comes before cy.
    const std::vector<Page> byStar = {{{"bob", 1}, {"ann", 2}}, {{"cy", 3}}, {}};
    ApiManager& api = Api();
    EXPECT_EQ(pages.operator()<ApiGlobalNonLevelLeaderboardScoreResult>(
                  [&](int page, auto callback) { api.GetScoresLeaderboard(page, callback); }),
              byScore);
    EXPECT_EQ(pages.operator()<ApiGlobalNonLevelLeaderboardStarResult>(
                  [&](int page, auto callback) { api.GetStarsLeaderboard(page, callback); }),
              byStar);
    EXPECT_EQ(pages.operator()<ApiGlobalLevelLeaderboardResult>(
                  [&](int page, auto callback) { api.GetMapLeaderboard(page, 1, callback); }),
              byScore);
    // The friend boards must match the global ones: both rivals are ann's friends, and she is
    // listed among them herself.
    EXPECT_EQ(pages.operator()<ApiNonLevelLeaderboardScoreResult>([&](int page, auto callback) {
        Start(api.GetFriendScoresLeaderboard(page, callback));
    }),
              byScore);
    EXPECT_EQ(pages.operator()<ApiNonLevelLeaderboardStarResult>([&](int page, auto callback) {
        Start(api.GetFriendStarsLeaderboard(page, callback));
    }),
              byStar);
    EXPECT_EQ(pages.operator()<ApiLevelLeaderboardResult>([&](int page, auto callback) {
        Start(api.GetFriendMapLeaderboard(page, 1, callback));
    }),
              byScore);

    const auto groups = Await<ApiFriendHightestLevelResult>(
        [&](auto callback) { Start(api.GetFriendHightestLevel(callback)); });
    ASSERT_TRUE(groups);
    // Friends are grouped by highest level. Bob and cy both reached level 1, so there is one
    // group, and unlike the boards it leaves ann out.
    ASSERT_EQ(groups->Data.size(), 1u);
    EXPECT_EQ(groups->Data[0].Level, 1);
    ASSERT_EQ(groups->Data[0].Friends.size(), 2u);
    EXPECT_EQ(groups->Data[0].Friends[0].FriendName, "bob");
    EXPECT_EQ(groups->Data[0].Friends[0].FriendTotalScore, 900);
    EXPECT_EQ(groups->Data[0].Friends[1].FriendTotalStar, 1);
}

TEST_F(ApiManagerServerTest, AnAuthenticatedCallLogsInFirstWhenNeeded) {
    // Marks the user as signed in without any login to the server, so the call below has to obtain
    // a token by itself before it can be answered.
    UserData::Instance().SetIsFBLogin(true);
    ASSERT_FALSE(Api().isServerLogin);
    const auto friends = Await<ApiFriendHightestLevelResult>(
        [&](auto callback) { Start(Api().GetFriendHightestLevel(callback)); });
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->Code, 200);
    EXPECT_TRUE(Api().isServerLogin);
}

TEST_F(ApiManagerServerTest, AnExpiredTokenLogsInAgain) {
    ASSERT_TRUE(LoginSync());
    const std::string first = UserData::Instance().AccessToken();
    // The server no longer knows the token the client holds.
    Api().UpdateToken(std::string(64, 'f'));
    // The call is answered with its 330 and not held back until the new login is done. That login
    // runs on its own, so the test waits for its log line and then makes the call again.
    const auto failed =
        Await<ApiUserStatsResult>([&](auto callback) { Start(Api().UpdateStats(callback)); });
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Code, 330);
    EXPECT_TRUE(log_.Contains("Server Token expired, relogin..."));
    ASSERT_TRUE(Pump([&] { return log_.Contains("Reloging successful"); }));
    EXPECT_NE(UserData::Instance().AccessToken(), first);
    const auto retried =
        Await<ApiUserStatsResult>([&](auto callback) { Start(Api().UpdateStats(callback)); });
    ASSERT_TRUE(retried);
    EXPECT_EQ(retried->Code, 200);
}

TEST_F(ApiManagerServerTest, LogoutDeletesTheToken) {
    ASSERT_TRUE(LoginSync());
    const auto logout = Await<ApiLogoutResut>([&](auto callback) { Api().Logout(callback); });
    ASSERT_TRUE(logout);
    EXPECT_EQ(logout->Code, 200);
    EXPECT_FALSE(UserData::Instance().IsFBLogin());
    // The local token is emptied along with the sign-in flag, so nothing is left to send with a
    // later call.
    EXPECT_EQ(UserData::Instance().AccessToken(), "");
    // Signed out, the authenticated calls answer none at once.
    const auto none =
        Await<ApiUserStatsResult>([&](auto callback) { Start(Api().UpdateStats(callback)); });
    EXPECT_FALSE(none);
}

TEST_F(ApiManagerServerTest, QuittingLogsOutAfterTheCallsInFlight) {
    ASSERT_TRUE(LoginSync());
    MapManager::Instance()->currentLevelPlayed = 3;
    MapManager::Instance()->FinishLevel(100, 1);
    // One frame passes between the win and the quit, so the upload has had a chance to start when
    // End runs.
    engine_.Tick(kFrame);
    OnlineSession::End();
    // Checked without pumping: by the time End returns, the logout must be complete.
    EXPECT_TRUE(log_.Contains("Logout Successful"));
    EXPECT_FALSE(UserData::Instance().IsFBLogin());
    const auto board = Await<ApiGlobalLevelLeaderboardResult>(
        [&](auto callback) { Api().GetMapLeaderboard(1, 3, callback); });
    ASSERT_TRUE(board);
    // Global boards can be read while signed out. The one row for level 3 shows that the upload
    // got through before the logout ended the session.
    EXPECT_EQ(board->Data.size(), 1u);
}

}  // namespace
}  // namespace taptail::testing
