/*
 * Turns one ApiRequest into one ApiReply: Handle checks the request key, Route picks the call by
 * path and method, and the call reads its fields through RequestBody, works on the Storage and
 * wraps the outcome in JSON. Outcomes meant for the game travel as HTTP 200 with a code in the
 * body; a wrong key, path or method and unexpected failures carry a real HTTP status. Bad input is
 * thrown as InvalidRequest and becomes a reply in Handle alone. No player state is kept here
 * between calls, and the storage is handed hashes of access tokens, not the tokens.
 */
#include "server/GameServer.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <limits>

#include "server/RequestBody.h"
#include "server/Secrets.h"

namespace taptail::server {
namespace {

using nlohmann::json;

// The HTTP status stays 200 whatever the code, so a caller has to read the code in the body.
// Without a result the key is left out, not sent as null.
ApiReply Answer(int code, const std::string& message, std::optional<json> result = std::nullopt) {
    json body{{"code", code}, {"message", message}};
    if (result) body["result"] = std::move(*result);
    return {200, std::move(body)};
}

// The game signs in again on this answer.
ApiReply TokenExpired() {
    return Answer(GameServer::TokenExpiredCode, "the access token has expired");
}

ApiReply HttpError(int status, const std::string& message) {
    return {status, json{{"code", status}, {"message", message}}};
}

// The game reads every number as a 32-bit integer.
std::int32_t Wire(std::int64_t value) {
    // Clamps where a bare cast would wrap: a total of 3,000,000,000 goes out as 2,147,483,647
    // instead of a negative number.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

json LevelsJson(const std::vector<LevelRecord>& levels) {
    json list = json::array();
    for (const LevelRecord& level : levels)
        list.push_back({{"level_id", level.level}, {"score", level.score}, {"star", level.star}});
    return list;
}

// Empty segments are kept: "sessions/" gives "sessions" and "", and an empty path gives one empty
// segment, so the result always has a first element.
std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

// A positive decimal number, as in "?page=2" or ".../scores/12".
std::optional<std::int32_t> PositiveNumber(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first foreign character, so "12a" is caught only by
    // comparing the end; a number too large for 32 bits comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

}  // namespace

GameServer::GameServer(Storage& storage, SocialAccounts& social, ServerConfig config)
    : storage_(storage), social_(social), config_(std::move(config)) {
    if (!config_.clock)
        config_.clock = [] {
            return std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    // A stored key wins, so clients that carry it keep working after a restart. A new one is
    // generated only when there is none, and the member takes what the storage answers, not the
    // generated text.
    const std::optional<std::string> stored = storage_.RequestKey();
    requestKey_ = stored ? *stored : storage_.SetRequestKeyIfAbsent(Secrets::NewRequestKey());
}

std::int64_t GameServer::Now() const {
    return config_.clock();
}

ApiReply GameServer::Handle(const ApiRequest& request) {
    // Checked before the path is looked at: without the key even an unknown path answers 401, not
    // 404.
    if (!request.requestToken || !Secrets::SameSecret(*request.requestToken, requestKey_))
        return HttpError(401, "missing or wrong Request-Token");
    try {
        return Route(request);
    } catch (const InvalidRequest& invalid) {
        // InvalidRequest is itself a std::exception, so this handler has to stay ahead of the
        // general one, or bad input would answer 500.
        return Answer(InvalidCode, invalid.what());
    } catch (const std::exception& error) {
        // The cause goes to the server's log only; the client gets a fixed text.
        std::cerr << "taptail-server: " << request.method << " /" << request.path
                  << " failed: " << error.what() << '\n';
        return HttpError(500, "the server could not answer");
    }
}

ApiReply GameServer::Route(const ApiRequest& request) {
    const std::string& path = request.path;
    const std::string& method = request.method;
    const std::vector<std::string> segments = Segments(path);
    // Runs the call only if the method matches, so a known path with the wrong method answers 405
    // and 404 is left for unknown paths.
    auto only = [&](const std::string& allowed, auto&& call) {
        return method == allowed ? call() : HttpError(405, method + " is not allowed on /" + path);
    };
    if (path == "sessions") return only("POST", [&] { return SignIn(request, false); });
    if (path == "login_sync") return only("POST", [&] { return SignIn(request, true); });
    if (segments.size() == 2 && segments[0] == "sessions" && !segments[1].empty())
        return only("DELETE", [&] { return SignOut(request); });
    if (path == "stats") return only("POST", [&] { return UploadStats(request); });
    if (path == "levels") return only("POST", [&] { return UploadLevels(request); });
    if (path == "friend_level_max") return only("GET", [&] { return FriendLevels(request); });
    // Only the score boards take a level: "leaderboard/global/scores/3" passes,
    // "leaderboard/global/stars/3" falls through to 404. Leaderboard indexes its segments without
    // checking because of this test.
    if (segments.size() >= 3 && segments.size() <= 4 && segments[0] == "leaderboard" &&
        (segments[1] == "global" || segments[1] == "friend") &&
        (segments[2] == "scores" || (segments[2] == "stars" && segments.size() == 3)))
        return only("GET", [&] { return Leaderboard(request); });
    return HttpError(404, "no such resource: /" + path);
}

// A missing, empty or unknown token all give nothing. When a player is returned,
// request.accessToken is known to be set, which is why the callers dereference it without a test.
std::optional<std::int64_t> GameServer::Authenticate(const ApiRequest& request) {
    if (!request.accessToken || request.accessToken->empty()) return std::nullopt;
    return storage_.PlayerOfToken(Secrets::Hash(*request.accessToken), Now());
}

// Every field is read before the first write to the storage, so a sign-in with an invalid field
// throws and leaves nothing behind. Without sync, stats and levels in the body are ignored.
ApiReply GameServer::SignIn(const ApiRequest& request, bool sync) {
    const RequestBody body(request.body, config_);
    const std::optional<SocialIdentity> identity = social_.Verify(body.Text("facebook_token"));
    if (!identity) return Answer(RefusedCode, "the social sign-in was not accepted");
    PlayerUpdate update;
    bool levelsTaken = true;
    if (sync) {
        update.stats = body.Stats();
        // Only an unusable "levels" is forgiven here; InvalidRequest passes on to Handle and ends
        // the call. Absent levels throw nothing and count as taken.
        try {
            update.levels = body.Levels();
        } catch (const LevelsNotTaken&) {
            levelsTaken = false;
        }
    }
    // One reading of the clock serves the update, the purge of expired tokens and the new token's
    // expiry.
    const std::int64_t now = Now();
    const std::int64_t player = storage_.SignIn(*identity);
    if (update.stats || update.levels) storage_.Update(player, update, now);
    storage_.DeleteExpiredTokens(now);
    const std::string token = Secrets::NewAccessToken();
    // The clock counts microseconds and the lifetime seconds: the default 2,592,000 seconds
    // becomes 2,592,000,000,000.
    storage_.StoreToken(Secrets::Hash(token), player,
                        now + config_.tokenLifetimeSeconds * 1'000'000);

    // Read after the update, so the reply shows what the storage now holds, not what the client
    // sent.
    const PlayerRecord record = storage_.Player(player);
    json result{{"message", "Welcome, " + record.name},
                {"name", record.name},
                {"avatar", record.avatar},
                {"access_token", token}};
    // When the levels were not taken, the player is still signed in and gets the token, but no
    // progress fields, under UpdateLevelErrorCode.
    if (levelsTaken) {
        result["levels"] = LevelsJson(record.levels);
        result["highest_level"] = record.highestLevel;
        result["food"] = record.counters.food;
        result["reverse_food"] = record.counters.reverseFood;
        result["shield"] = record.counters.shield;
        result["died"] = record.counters.died;
        result["scoins"] = record.stats.scoins;
        result["scoins_earn"] = record.stats.scoinsEarn;
        result["scoins_used"] = record.stats.scoinsUsed;
        result["energies"] = record.stats.energies;
        return Answer(SuccessCode, "OK", std::move(result));
    }
    return Answer(UpdateLevelErrorCode, "signed in; the level data was not taken",
                  std::move(result));
}

// The token to delete comes from the request's access token; the segment after "sessions/" plays
// no part.
ApiReply GameServer::SignOut(const ApiRequest& request) {
    if (!Authenticate(request)) return TokenExpired();
    storage_.DeleteToken(Secrets::Hash(*request.accessToken));
    return Answer(SuccessCode, "signed out");
}

ApiReply GameServer::UploadStats(const ApiRequest& request) {
    // The token is checked before the body is parsed, so an expired token with a malformed body
    // still answers TokenExpiredCode.
    const std::optional<std::int64_t> player = Authenticate(request);
    if (!player) return TokenExpired();
    const RequestBody body(request.body, config_);
    PlayerUpdate update;
    update.stats = body.Stats();
    storage_.Update(*player, update, Now());
    const PlayerStats stats = storage_.Player(*player).stats;
    return Answer(SuccessCode, "OK",
                  json{{"scoins", stats.scoins},
                       {"scoins_earn", stats.scoinsEarn},
                       {"scoins_used", stats.scoinsUsed},
                       {"energies", stats.energies},
                       {"access_token", *request.accessToken}});
}

ApiReply GameServer::UploadLevels(const ApiRequest& request) {
    const std::optional<std::int64_t> player = Authenticate(request);
    if (!player) return TokenExpired();
    const RequestBody body(request.body, config_);
    PlayerUpdate update;
    update.counters = body.Counters();
    bool levelsTaken = true;
    try {
        update.levels = body.Levels();
        // Unlike in SignIn, "levels" is required. This exception is not a LevelsNotTaken, so it
        // escapes the catch below and the counters are not stored either.
        if (!update.levels) throw InvalidRequest("\"levels\" is missing");
    } catch (const LevelsNotTaken&) {
        levelsTaken = false;
    }
    // Runs even when the levels were not taken; the counters are then stored alone.
    storage_.Update(*player, update, Now());
    json result{{"access_token", *request.accessToken}};
    if (!levelsTaken)
        return Answer(UpdateLevelErrorCode, "the level data was not taken", std::move(result));
    result["levels"] = LevelsJson(storage_.Player(*player).levels);
    return Answer(SuccessCode, "OK", std::move(result));
}

ApiReply GameServer::Leaderboard(const ApiRequest& request) {
    const std::vector<std::string> segments = Segments(request.path);
    const bool friends = segments[1] == "friend";
    BoardScope scope;
    // Only the friend boards need a signed-in player; for a global board friendsOf stays empty and
    // no token is looked at.
    if (friends) {
        scope.friendsOf = Authenticate(request);
        if (!scope.friendsOf) return TokenExpired();
    }
    // An absent page means the first; one that is present but unreadable is refused, not replaced
    // by 1.
    const auto pageText = request.query.find("page");
    const std::optional<std::int32_t> page = pageText == request.query.end()
                                                 ? std::optional<std::int32_t>(1)
                                                 : PositiveNumber(pageText->second);
    // Far pages are empty anyway; refusing them keeps the offset in range.
    if (!page || *page > std::numeric_limits<std::int32_t>::max() / config_.pageSize)
        throw InvalidRequest("\"page\" must be a number from 1");

    std::optional<std::int32_t> level;
    if (segments.size() == 4) {
        level = PositiveNumber(segments[3]);
        if (!level || *level > config_.maxLevel)
            throw InvalidRequest("the level must be a number from 1 to " +
                                 std::to_string(config_.maxLevel));
    }
    const BoardPage stored =
        level ? storage_.LevelPage(*level, scope, *page, config_.pageSize)
              : storage_.TotalPage(segments[2] == "stars" ? TotalBoard::Stars : TotalBoard::Score,
                                   scope, *page, config_.pageSize);
    const std::string valueKey = segments[2] == "stars" ? "_star" : "_score";
    const std::string avatarKey = level ? "avatar_100" : "avatar";
    json data = json::array();
    // Standard competition ranking: ties share the rank of the first of
    // them, and the next different value ranks by its position.
    const std::int64_t firstPosition = std::int64_t{*page - 1} * config_.pageSize + 1;
    // With 20 rows a page, page 2 starts at position 21. If 18 players stand above its first row
    // and the values are 50, 50, 40, the ranks are 19, 19 and 23: the tie began on page 1, and 40
    // takes its own position.
    std::int64_t rank = stored.aboveFirst + 1;
    for (std::size_t i = 0; i < stored.rows.size(); ++i) {
        const BoardRow& row = stored.rows[i];
        // Compares the stored values, not the clamped ones, so totals beyond 32 bits still rank
        // apart.
        if (i > 0 && row.value != stored.rows[i - 1].value)
            rank = firstPosition + static_cast<std::int64_t>(i);
        data.push_back({{"name", row.name},
                        {avatarKey, row.avatar},
                        {valueKey, Wire(row.value)},
                        {"rank_id", Wire(rank)}});
    }
    json result{{"data", std::move(data)}};
    if (friends) result["access_token"] = *request.accessToken;
    return Answer(SuccessCode, "OK", std::move(result));
}

ApiReply GameServer::FriendLevels(const ApiRequest& request) {
    const std::optional<std::int64_t> player = Authenticate(request);
    if (!player) return TokenExpired();
    json data = json::array();
    for (const FriendProgress& friendProgress : storage_.FriendsProgress(*player)) {
        // Starts a group whenever the level differs from the last one: levels 7, 7, 5 give two
        // groups. This relies on FriendsProgress listing equal levels next to each other;
        // otherwise a level would appear twice. The empty test comes first because back() needs an
        // element.
        if (data.empty() || data.back()["level_id"] != friendProgress.highestLevel)
            data.push_back({{"level_id", friendProgress.highestLevel}, {"friends", json::array()}});
        data.back()["friends"].push_back({{"name", friendProgress.name},
                                          {"avatar", friendProgress.avatar},
                                          {"total_score", Wire(friendProgress.totalScore)},
                                          {"total_star", Wire(friendProgress.totalStar)}});
    }
    return Answer(SuccessCode, "OK",
                  json{{"data", std::move(data)}, {"access_token", *request.accessToken}});
}

}  // namespace taptail::server
