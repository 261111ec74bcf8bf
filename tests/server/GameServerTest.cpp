/*
 * Drives the game server through its request interface and checks keys and tokens, field
 * validation, the merging of uploads, leaderboards and schema migration, each on both SQLite and
 * PostgreSQL. Most tests sign in first and pass the token to Call or UploadLevels; those that need
 * a malformed request fill an ApiRequest and hand it to Handle. Time is the fixture's now_, which
 * only moves when a test moves it. Tests that open the database directly release server_ and
 * storage_ first and use Restart to go on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "server/PostgresConnection.h"
#include "server/Secrets.h"
#include "server/ServerFixture.h"
#include "server/SqliteConnection.h"

namespace taptail::testing {
namespace {

using nlohmann::json;

class GameServerTest : public ServerFixture {};

// The four keys are missing, empty, one character too long and one too short, so neither a prefix
// nor a part of the real key will do. The refusal is a real 401 status, unlike a bad access token,
// which answers status 200 with code 330 in the body.
TEST_P(GameServerTest, EveryCallNeedsTheRequestKey) {
    for (const std::optional<std::string>& key :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>(server_->requestKey() + "x"),
          std::optional<std::string>(server_->requestKey().substr(1))}) {
        // Built by hand because Call sends the right request key by itself.
        server::ApiRequest request;
        request.method = "GET";
        request.path = "leaderboard/global/scores";
        request.requestToken = key;
        const server::ApiReply reply = server_->Handle(request);
        EXPECT_EQ(reply.status, 401);
        EXPECT_EQ(reply.body["code"], 401);
        EXPECT_TRUE(reply.body["message"].is_string());
    }
}

TEST_P(GameServerTest, TheRequestKeyIsMadeOnceAndKeptInTheDatabase) {
    const std::string key = server_->requestKey();
    // 28 characters of six bits each hold 21 bytes, a multiple of three, so this Base64 text needs
    // no "=" at its end.
    EXPECT_EQ(key.size(), 28u);
    EXPECT_EQ(
        key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
        std::string::npos);
    // The new server runs on the same database, so an equal key must have been read back and not
    // made afresh.
    Restart();
    EXPECT_EQ(server_->requestKey(), key);
}

TEST_P(GameServerTest, AuthenticatedCallsWithoutAValidTokenAnswer330) {
    const std::string token = SignIn("ann");
    const json stats{
        {"num_energies", 1}, {"num_scoins", 0}, {"num_scoins_earn", 0}, {"num_scoins_used", 0}};
    struct Case {
        std::string method, path;
        json body;
    };
    // The DELETE has to stay last: sent with the right token it ends the session, and any call
    // after it would answer 330 even with that token.
    const std::vector<Case> calls = {
        {"POST", "stats", stats},
        {"POST", "levels", LevelsBody(json::array())},
        {"GET", "leaderboard/friend/stars?page=1", {}},
        {"GET", "leaderboard/friend/scores?page=1", {}},
        {"GET", "leaderboard/friend/scores/1?page=1", {}},
        {"GET", "friend_level_max", {}},
        {"DELETE", "sessions/abc", {}},
    };
    for (const Case& call : calls) {
        // An empty token, an unknown one, and the real one with a character added. The right token
        // comes after these, so a refused call must not have ended the session.
        for (const std::string& wrong : {std::string(), std::string("nonsense"), token + "0"}) {
            const Reply reply = Call(call.method, call.path, call.body, wrong);
            EXPECT_EQ(reply.status, 200) << call.path;
            EXPECT_EQ(reply.code(), 330) << call.path << " with \"" << wrong << '"';
        }
        EXPECT_EQ(Call(call.method, call.path, call.body, token).code(), 200) << call.path;
    }
    // Logged out above: the token is gone.
    EXPECT_EQ(Call("GET", "friend_level_max", {}, token).code(), 330);
}

TEST_P(GameServerTest, GlobalBoardsAndSignInNeedNoAccessToken) {
    for (const std::string path :
         {"leaderboard/global/scores?page=1", "leaderboard/global/stars?page=1",
          "leaderboard/global/scores/7?page=1"})
        EXPECT_EQ(Call("GET", path).code(), 200) << path;
    EXPECT_EQ(
        Call("POST", "sessions", {{"facebook_token", server::DevAccounts::Mint("ann")}}).code(),
        200);
}

TEST_P(GameServerTest, TokensExpire) {
    const std::string token = SignIn("ann");
    // The token still works after 3599 steps of a million and is refused at exactly 3600: the
    // moment of expiry is already too late.
    now_ += 3599LL * 1'000'000;
    EXPECT_EQ(Call("GET", "friend_level_max", {}, token).code(), 200);
    now_ += 1'000'000;
    EXPECT_EQ(Call("GET", "friend_level_max", {}, token).code(), 330);
    // A new sign-in gives a new, working token.
    const std::string fresh = SignIn("ann");
    EXPECT_NE(fresh, token);
    EXPECT_EQ(Call("GET", "friend_level_max", {}, fresh).code(), 200);
}

TEST_P(GameServerTest, TokensAreRandomAndStoredOnlyAsHashes) {
    const std::string first = SignIn("ann");
    const std::string second = SignIn("ann");
    EXPECT_EQ(first.size(), 64u);
    EXPECT_NE(first, second);
    // The same lookup finds the player by the token's hash and finds nobody by the token itself,
    // so the hash is what is stored.
    EXPECT_TRUE(storage_->PlayerOfToken(server::Secrets::Hash(first), now_));
    EXPECT_FALSE(storage_->PlayerOfToken(first, now_));
    // Only SQLite keeps its data in files that the test can read as bytes.
    if (GetParam() == Backend::Sqlite) {
        storage_.reset();
        server_.reset();
        std::string bytes;
        // Fresh rows may still be in the write-ahead log, so it is read along with the main file.
        // If closing the database has removed the log, the stream does not open and adds nothing.
        for (const char* suffix : {"", "-wal"}) {
            std::ifstream file(database_ + suffix, std::ios::binary);
            bytes += std::string(std::istreambuf_iterator<char>(file), {});
        }
        EXPECT_EQ(bytes.find(first), std::string::npos);
        // Finding the hash shows that the bytes do include the stored tokens; without it, not
        // finding the plain token would prove nothing.
        EXPECT_NE(bytes.find(server::Secrets::Hash(first)), std::string::npos);
        Restart();
    }
}

// One token lacks the prefix, one has nothing after it, and one has three parts after it.
TEST_P(GameServerTest, AnUnknownSocialTokenSignsNobodyIn) {
    for (const json& body :
         {json{{"facebook_token", "someone"}}, json{{"facebook_token", "dev-account:"}},
          json{{"facebook_token", "dev-account:a:b:c"}}})
        EXPECT_EQ(Call("POST", "sessions", body).code(), 401) << body;
}

TEST_P(GameServerTest, InvalidFieldsAnswer400AndStoreNothing) {
    const std::string token = SignIn("ann");
    const json stats{
        {"num_energies", 3}, {"num_scoins", 5}, {"num_scoins_earn", 7}, {"num_scoins_used", 2}};
    // Known values are stored first, so the sign-in at the end can show that none of the refused
    // calls changed them.
    ASSERT_EQ(Call("POST", "stats", stats, token).code(), 200);
    ASSERT_EQ(UploadLevels(token, json::array({Level(1, 500, 2)})).code(), 200);
    // Takes the body by value and returns the changed copy, so the base bodies stay valid for the
    // next case.
    auto with = [](json body, const std::string& key, json value) {
        body[key] = std::move(value);
        return body;
    };
    struct Case {
        std::string path;
        json body;
    };
    const json levels = LevelsBody(json::array({Level(2, 100, 1)}));
    // Each body is valid but for one thing. Energies are refused at -1 and at 11, stars at 4,
    // level ids at 0, -3 and 101. Text, fractions and null do not pass as numbers, and
    // 3,000,000,000 is above the signed 32-bit maximum of 2,147,483,647. One incomplete record
    // refuses the whole upload: the good level 2 beside it is not stored either.
    const std::vector<Case> cases = {
        {"stats", with(stats, "num_energies", -1)},
        {"stats", with(stats, "num_energies", 11)},
        {"stats", with(stats, "num_scoins", "5")},
        {"stats", with(stats, "num_scoins_earn", 1.5)},
        {"stats", with(stats, "num_scoins_used", 3'000'000'000LL)},
        {"stats", json{{"num_energies", 3}}},
        {"levels", with(levels, "food", -2)},
        {"levels", with(levels, "died", nullptr)},
        {"levels", LevelsBody(json::array({Level(2, 100, 4)}))},
        {"levels", LevelsBody(json::array({Level(0, 100, 1)}))},
        {"levels", LevelsBody(json::array({Level(-3, 100, 1)}))},
        {"levels", LevelsBody(json::array({Level(101, 100, 1)}))},
        {"levels", LevelsBody(json::array({Level(2, -1, 1)}))},
        {"levels",
         LevelsBody(json::array({Level(2, 100, 1), json{{"level_id", 3}, {"score", 1}}}))},
        {"levels", LevelsBody(json::array({with(Level(2, 100, 1), "score", "100")}))},
        {"levels", json{{"food", 0}, {"reverse_food", 0}, {"shield", 0}, {"died", 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call("POST", c.path, c.body, token).code(), 400) << c.body;
    // These go to Handle as raw text, since Call takes a json value and could not send broken
    // JSON. Two are valid JSON but not an object, one is no JSON at all and one is cut short.
    for (const std::string text : {"[]", "not json", "\"text\"", "{\"levels\":"}) {
        server::ApiRequest request;
        request.method = "POST";
        request.path = "stats";
        request.requestToken = server_->requestKey();
        request.accessToken = token;
        request.body = text;
        EXPECT_EQ(server_->Handle(request).body["code"], 400) << text;
    }
    const json login =
        Call("POST", "sessions", {{"facebook_token", server::DevAccounts::Mint("ann")}}).result();
    EXPECT_EQ(login["energies"], 3);
    EXPECT_EQ(login["scoins"], 5);
    EXPECT_EQ(login["food"], 0);
    EXPECT_EQ(login["levels"], json::array({Level(1, 500, 2)}));
}

// Code 210 is for levels that are not a list of objects; a list of objects with a bad field inside
// answers 400 instead. The reply still carries the access token but no levels, and what was stored
// before stays.
TEST_P(GameServerTest, LevelsThatAreNotAListOfRecordsAnswer210AndAreNotTaken) {
    const std::string token = SignIn("ann");
    ASSERT_EQ(UploadLevels(token, json::array({Level(1, 500, 2)})).code(), 200);
    // json("1,2") is a JSON string, not a list. In the last value a good record stands beside an
    // empty array, and the good one is not taken either.
    for (const json& levels : {json("1,2"), json(5), json::object(), json::array({1, 2}),
                               json::array({Level(2, 1, 1), json::array()})}) {
        const Reply reply = UploadLevels(token, levels);
        EXPECT_EQ(reply.code(), 210) << levels;
        EXPECT_EQ(reply.result()["access_token"], token);
        EXPECT_FALSE(reply.result().contains("levels"));
    }
    const json sync{{"facebook_token", server::DevAccounts::Mint("ann")},
                    {"num_energies", 4},
                    {"num_scoins", 1},
                    {"num_scoins_earn", 1},
                    {"num_scoins_used", 0},
                    {"levels", "garbage"}};
    // The sign-in half of the call still succeeds, with a name and a token. Neither levels nor
    // energies come back, so a client must not expect them under code 210.
    const Reply reply = Call("POST", "login_sync", sync);
    EXPECT_EQ(reply.code(), 210);
    EXPECT_EQ(reply.result()["name"], "ann");
    EXPECT_TRUE(reply.result()["access_token"].is_string());
    EXPECT_FALSE(reply.result().contains("levels"));
    EXPECT_FALSE(reply.result().contains("energies"));
    const json login =
        Call("POST", "sessions", {{"facebook_token", server::DevAccounts::Mint("ann")}}).result();
    EXPECT_EQ(login["levels"], json::array({Level(1, 500, 2)}));
}

TEST_P(GameServerTest, UploadsMergeByBestScoreAndKeepFirstRecordedOrder) {
    const std::string token = SignIn("ann");
    ASSERT_EQ(UploadLevels(token, json::array({Level(2, 300, 1), Level(1, 500, 2)})).code(), 200);
    // Lower and equal scores change nothing, even with more stars; a higher
    // one replaces in place; a chapter purchase record is taken as it is.
    const Reply reply = UploadLevels(token, json::array({Level(1, 400, 3), Level(1, 500, 3),
                                                         Level(2, 600, 1), Level(25, 0, 0)}));
    ASSERT_EQ(reply.code(), 200);
    // Level 2 goes from 300 to 600 and keeps its first place. Level 1 keeps 500 with 2 stars,
    // since 400 is lower and 500 only equal. Level 25 is new and goes to the end.
    const json merged = json::array({Level(2, 600, 1), Level(1, 500, 2), Level(25, 0, 0)});
    EXPECT_EQ(reply.result()["levels"], merged);
    // A device that knows less loses nothing at its next login.
    const json sync{{"facebook_token", server::DevAccounts::Mint("ann")},
                    {"num_energies", 9},
                    {"num_scoins", 40},
                    {"num_scoins_earn", 50},
                    {"num_scoins_used", 10},
                    {"levels", json::array({Level(1, 100, 1)})}};
    const json login = Call("POST", "login_sync", sync).result();
    EXPECT_EQ(login["levels"], merged);
    // The purchase record counts here although its score is 0.
    EXPECT_EQ(login["highest_level"], 25);
    EXPECT_EQ(login["energies"], 9);
    EXPECT_EQ(login["scoins"], 40);
    EXPECT_EQ(login["scoins_earn"], 50);
    EXPECT_EQ(login["scoins_used"], 10);
}

// Each counter keeps its own maximum: food sent as 10 then 3 stays 10, died sent as 4 then 6
// becomes 6. Uploads are totals and are not added up, which would give 13 and 10.
TEST_P(GameServerTest, LifetimeCountersNeverGoBack) {
    const std::string token = SignIn("ann");
    json body = LevelsBody(json::array());
    body["food"] = 10;
    body["died"] = 4;
    ASSERT_EQ(Call("POST", "levels", body, token).code(), 200);
    body["food"] = 3;
    body["died"] = 6;
    ASSERT_EQ(Call("POST", "levels", body, token).code(), 200);
    const json login =
        Call("POST", "sessions", {{"facebook_token", server::DevAccounts::Mint("ann")}}).result();
    EXPECT_EQ(login["food"], 10);
    EXPECT_EQ(login["died"], 6);
}

// Adds what the leaderboard tests share: filling the boards with players, reading a page as name
// and rank, and the token of each uploaded player by name.
class RankTest : public GameServerTest {
  protected:
    // One upload of level 4 per player, in order, the clock moving on
    // between them; everybody counts everybody as a friend.
    void UploadAll(const std::vector<std::pair<std::string, int>>& scores) {
        for (const auto& [name, score] : scores) {
            // The first player names the others before they have signed in, and they must still
            // turn up on that player's friend boards. Players also name themselves, which must not
            // list them twice.
            const std::string token = SignIn(name, {"ann", "bob", "cy", "dee", "eve"});
            tokens_[name] = token;
            now_ += 1'000'000;
            // score % 4 gives 0 to 3 stars, the valid range, and lets a test choose the stars
            // through the score. A failed assertion returns from this function only, not from the
            // test that called it.
            ASSERT_EQ(UploadLevels(token, json::array({Level(4, score, score % 4)})).code(), 200);
        }
    }

    // Returns the rows in the order of the reply, so comparing them checks both order and rank. Of
    // the value field only its presence is checked, and a page without rows passes.
    std::vector<std::pair<std::string, int>> Page(const std::string& path, const std::string& token,
                                                  const std::string& valueKey) {
        const Reply reply = Call("GET", path, {}, token);
        EXPECT_EQ(reply.code(), 200) << path;
        std::vector<std::pair<std::string, int>> rows;
        for (const json& entry : reply.result().at("data"))
            rows.emplace_back(entry.at("name"), entry.at("rank_id"));
        for (const json& entry : reply.result().at("data")) EXPECT_TRUE(entry.contains(valueKey));
        return rows;
    }

    std::map<std::string, std::string> tokens_;
};

TEST_P(RankTest, TiesShareARankAndTheEarliestIsListedFirst) {
    // Page size 3: the tie of bob, cy and dee spans the page boundary.
    UploadAll({{"ann", 900}, {"bob", 500}, {"cy", 700}, {"dee", 500}, {"eve", 500}});
    using Rows = std::vector<std::pair<std::string, int>>;
    for (const std::string board : {"leaderboard/global/scores", "leaderboard/global/scores/4",
                                    "leaderboard/friend/scores", "leaderboard/friend/scores/4"}) {
        // A rank is one more than the number of players with a higher score. Below ann's 900 and
        // cy's 700, the three players with 500 all get rank 3. It must be counted over the whole
        // board: dee and eve open page 2 and still have rank 3. A page past the end is empty and
        // no error.
        EXPECT_EQ(Page(board + "?page=1", tokens_["ann"], "_score"),
                  (Rows{{"ann", 1}, {"cy", 2}, {"bob", 3}}))
            << board;
        EXPECT_EQ(Page(board + "?page=2", tokens_["ann"], "_score"), (Rows{{"dee", 3}, {"eve", 3}}))
            << board;
        EXPECT_TRUE(Page(board + "?page=3", tokens_["ann"], "_score").empty()) << board;
    }
    // A later, higher upload moves a player up; reaching a tied value later
    // puts them after those who reached it first.
    now_ += 1'000'000;
    ASSERT_EQ(UploadLevels(tokens_["eve"], json::array({Level(4, 700, 3)})).code(), 200);
    // eve now ties with cy at 700 and comes second of the two, having reached it later. Three
    // players are then above bob and dee, so their rank goes from 3 to 4 and no one has rank 3.
    EXPECT_EQ(Page("leaderboard/global/scores?page=1", "", "_score"),
              (Rows{{"ann", 1}, {"cy", 2}, {"eve", 2}}));
    EXPECT_EQ(Page("leaderboard/global/scores?page=2", "", "_score"),
              (Rows{{"bob", 4}, {"dee", 4}}));
}

TEST_P(RankTest, StarBoardsRankByTotalStars) {
    UploadAll({{"ann", 901}, {"bob", 502}, {"cy", 703}});
    using Rows = std::vector<std::pair<std::string, int>>;
    // The stars are the scores modulo 4: ann 901 gives 1, bob 502 gives 2, cy 703 gives 3. ann has
    // the highest score but comes last here, so the board cannot be sorting by score.
    EXPECT_EQ(Page("leaderboard/global/stars?page=1", "", "_star"),
              (Rows{{"cy", 1}, {"bob", 2}, {"ann", 3}}));
    const Reply reply = Call("GET", "leaderboard/global/scores/4?page=1");
    EXPECT_TRUE(reply.result()["data"][0].contains("avatar_100"));
    // Global boards need no sign-in and return no access token; the friend boards do return it.
    EXPECT_FALSE(reply.result().contains("access_token"));
}

TEST_P(RankTest, FriendsBoardsRankOnlyThePlayerAndTheirFriends) {
    UploadAll({{"ann", 900}, {"bob", 500}, {"cy", 700}});
    // zed counts only bob as a friend, and bob's own friends do not matter.
    const std::string zed = SignIn("zed", {"bob"});
    using Rows = std::vector<std::pair<std::string, int>>;
    // bob is first although ann and cy scored more, because ranks are counted among zed and zed's
    // friends only. zed has uploaded nothing and is still listed, behind bob.
    EXPECT_EQ(Page("leaderboard/friend/scores?page=1", zed, "_score"),
              (Rows{{"bob", 1}, {"zed", 2}}));
    const Reply reply = Call("GET", "leaderboard/friend/stars?page=1", {}, zed);
    EXPECT_EQ(reply.result()["access_token"], zed);
}

TEST_P(RankTest, PagesAndLevelsAreCheckedNumbers) {
    // The whole text has to be a number in range, so "1x" fails as well as "x". 99999999999 does
    // not fit in 32 bits. 1000000000 does, but its first row, at three rows a page, would be near
    // 3,000,000,000, which does not fit a signed 32-bit number.
    for (const std::string path :
         {"leaderboard/global/scores?page=0", "leaderboard/global/scores?page=-1",
          "leaderboard/global/scores?page=x", "leaderboard/global/scores?page=99999999999",
          "leaderboard/global/scores?page=1000000000", "leaderboard/global/scores/0?page=1",
          "leaderboard/global/scores/101?page=1", "leaderboard/global/scores/1x?page=1"})
        EXPECT_EQ(Call("GET", path).code(), 400) << path;
    // These are unknown paths, so the HTTP status itself is 404; there is, for one, no star board
    // for a single level. A known path with the wrong method answers 405 instead.
    for (const std::string path :
         {"leaderboard/global/stars/3?page=1", "leaderboard/local/scores?page=1", "nothing"})
        EXPECT_EQ(Call("GET", path).status, 404) << path;
    EXPECT_EQ(Call("GET", "stats").status, 405);
}

TEST_P(RankTest, FriendLevelMaxGroupsFriendsByHighestLevel) {
    const std::string ann = SignIn("ann", {"bob", "cy", "dee"});
    for (const auto& [name, levels] : std::vector<std::pair<std::string, json>>{
             {"bob", json::array({Level(1, 100, 1), Level(2, 200, 2)})},
             {"cy", json::array({Level(1, 300, 3)})},
             {"dee", json::array({Level(2, 50, 1)})},
             {"eve", json::array({Level(1, 10, 1)})}})
        ASSERT_EQ(UploadLevels(SignIn(name), levels).code(), 200);
    ASSERT_EQ(UploadLevels(ann, json::array({Level(1, 1, 1)})).code(), 200);
    // Friends are grouped by their highest level, lowest group first, and the totals cover all
    // their levels: bob is under level 2 with 100 + 200 points and 1 + 2 stars. ann does not
    // appear in her own list, nor does eve, who is not among the friends ann named.
    const json expected = json::array(
        {{{"level_id", 1},
          {"friends",
           json::array(
               {{{"name", "cy"}, {"avatar", ""}, {"total_score", 300}, {"total_star", 3}}})}},
         {{"level_id", 2},
          {"friends",
           json::array(
               {{{"name", "bob"}, {"avatar", ""}, {"total_score", 300}, {"total_star", 3}},
                {{"name", "dee"}, {"avatar", ""}, {"total_score", 50}, {"total_star", 1}}})}}});
    EXPECT_EQ(Call("GET", "friend_level_max", {}, ann).result()["data"], expected);
}

TEST_P(GameServerTest, TheSchemaIsMigratedForwardAndNeverBack) {
    // Opens a new connection on each call. It is a temporary that closes at the end of its
    // statement, so none is left open when the server starts again.
    auto raw = [&]() -> std::unique_ptr<server::SqlConnection> {
        if (GetParam() == Backend::Sqlite)
            return std::make_unique<server::SqliteConnection>(database_);
        return std::make_unique<server::PostgresConnection>(database_);
    };
    const std::string version = "SELECT value FROM meta WHERE key = 'schema_version'";
    server_.reset();
    storage_.reset();
    // Makes the database look like one of version 1: the index is missing and the version says so.
    // The restart has to bring both up to date.
    raw()->Execute(
        "DROP INDEX friends_by_friend; UPDATE meta SET value = '1' WHERE key = 'schema_version'");
    Restart();
    EXPECT_EQ(raw()->Query(version, {}).front().Text(0), "2");
    // The dropped index is back: creating it again fails.
    EXPECT_THROW(raw()->Execute("CREATE INDEX friends_by_friend ON friends (player_id)"),
                 server::StorageError);
    server_.reset();
    storage_.reset();
    // A version newer than the code knows must be refused on opening, not overwritten with an
    // older number.
    raw()->Execute("UPDATE meta SET value = '99' WHERE key = 'schema_version'");
    EXPECT_THROW(server::OpenStorage(database_), server::StorageError);
    // Puts the known version back; with 99 still in place the restart would be refused as well.
    raw()->Execute("UPDATE meta SET value = '2' WHERE key = 'schema_version'");
    Restart();
}

INSTANTIATE_TEST_SUITE_P(Backends, GameServerTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);
// RankTest needs its own line: GoogleTest instantiates parameterised suites one by one, and a
// derived suite does not take over its base's backends.
INSTANTIATE_TEST_SUITE_P(Backends, RankTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace taptail::testing
