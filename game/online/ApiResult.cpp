/*
 * Reads server replies into typed results and carries their values into the player record and the
 * login state. Parse fixes the order: code and message, a new login if the token has expired, then
 * the class's own ReadResult, and last the new token. The static readers throw on values they
 * cannot use, and ApiManager::Call catches that and drops the reply. ReadResult overrides
 * therefore read what they need into locals before calling a setter, so a malformed reply leaves
 * the record as it was.
 */
#include "game/online/ApiResult.h"

#include "engine/log/Log.h"
#include "game/online/ApiManager.h"
#include "game/progress/RecordValue.h"
#include "game/progress/StatsManager.h"
#include "game/progress/UserData.h"

namespace taptail {
namespace {

// The coin balance and energy that the login and the stats call both carry.
struct ScoinAndEnergy {
    std::int32_t scoin = 0, earn = 0, used = 0, energy = 0;

    // A braced list is evaluated left to right, so with several bad values the exception names the
    // first in this order.
    static ScoinAndEnergy Read(const nlohmann::json& result) {
        return {ApiResult::Int(result, Settings::ScoinKey),
                ApiResult::Int(result, Settings::ScoinEarnKey),
                ApiResult::Int(result, Settings::ScoinUsedKey),
                ApiResult::Int(result, Settings::EnergyKey)};
    }
    void CopyInto(UserData& user) const {
        user.SetScoin(scoin);
        user.SetEarnScoin(earn);
        user.SetUsedScoin(used);
        user.SetEnergy(energy);
    }
};

}  // namespace

// The code is required and throws if absent or malformed; a missing or non-text message merely
// becomes empty.
void ApiResult::GetCodeAndMessage(const nlohmann::json& reply) {
    Code = Int(reply, Settings::CodeKey);
    const auto message = reply.find(Settings::MessageKey);
    Message = message != reply.end() && message->is_string() ? message->get<std::string>() : "";
}

void ApiResult::Parse(const nlohmann::json& reply) {
    if (!reply.is_object()) throw ApiResultFormatError("the reply is not an object");
    GetCodeAndMessage(reply);
    // The call that met the expired token is not sent again after the new login; its caller has to
    // ask once more.
    if (Code == Settings::TokenExpiredCode) {
        engine::Log::Info("Server Token expired, relogin...");
        // Without this test a refused login would start another login, whose refusal would start
        // the next, without end.
        if (IsLoginReply()) {
            engine::Log::Error("The server refused a fresh login's token; not logging in again");
        } else if (ApiManager* api = ApiManager::Instance()) {
            api->Login([](std::shared_ptr<ApiLoginResult> result) {
                if (result && result->Code == Settings::SuccessCode)
                    engine::Log::Info("Reloging successful");
            });
        }
    }
    // A normal return, not an exception: the callback still receives the code and message, while
    // the record and token stay untouched.
    if (Code >= Settings::FailCode) return;
    if (!NeedsResult()) {
        ReadResult(nlohmann::json::object());
        return;
    }
    const auto found = reply.find(Settings::ResultKey);
    if (found == reply.end() || !found->is_object())
        throw ApiResultFormatError("the reply has no \"result\" object");
    const nlohmann::json& result = *found;
    // Taken out before ReadResult but applied after it, so a result that throws leaves the
    // previous token in use.
    const std::string token = CarriesToken() ? Text(result, Settings::AccessTokenKey) : "";
    ReadResult(result);
    // Classes without a token must skip this. After a logout, UpdateToken would mark the player as
    // signed in again, just after DeleteToken cleared that.
    if (CarriesToken())
        if (ApiManager* api = ApiManager::Instance()) api->UpdateToken(token);
}

// There is no default value: a missing key throws just like a bad one. For example 2147483648, one
// above the 32-bit maximum, cannot be returned and must not wrap round.
std::int32_t ApiResult::Int(const nlohmann::json& table, const std::string& key) {
    const auto found = table.find(key);
    const std::optional<std::int32_t> value =
        found == table.end() ? std::nullopt : RecordValue::TryParseInt32(*found);
    if (!value) throw ApiResultFormatError("\"" + key + "\" is not a 32-bit integer");
    return *value;
}

// Lenient where Int is strict: a missing key or null gives "", and a number such as 42 gives "42".
// The replace handler keeps dump from throwing on invalid UTF-8 inside a nested value.
std::string ApiResult::Text(const nlohmann::json& table, const std::string& key) {
    const auto found = table.find(key);
    if (found == table.end() || found->is_null()) return "";
    return found->is_string()
               ? found->get<std::string>()
               : found->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Returns a reference into table, so it is valid only as long as that JSON value lives. An empty
// list is accepted; a missing key or null is not.
const nlohmann::json& ApiResult::List(const nlohmann::json& table, const std::string& key) {
    const auto found = table.find(key);
    if (found == table.end() || !found->is_array())
        throw ApiResultFormatError("\"" + key + "\" is not a list");
    return *found;
}

// One record that is not an object rejects the whole list, so callers never get a partial set of
// levels.
std::vector<LevelResult> ApiResult::Levels(const nlohmann::json& table) {
    std::vector<LevelResult> levels;
    for (const nlohmann::json& record : List(table, Settings::UserLevelsKey)) {
        if (!record.is_object()) throw ApiResultFormatError("a level record is not a table");
        levels.emplace_back(record);
    }
    return levels;
}

// Works in two halves: everything that can throw a format error is read into locals first, then
// the fields and the record are written.
void ApiLoginResult::ReadResult(const nlohmann::json& result) {
    const std::string resultMessage = Text(result, Settings::MessageKey);
    const std::string name = Text(result, Settings::UserNameKey);
    const std::string avatar = Text(result, Settings::UserAvatarKey);
    // With this code the server's levels, counters, coins and energy are neither required nor
    // copied, so the local ones stand; name and avatar are still taken.
    const bool takesLevels = Code != Settings::UpdateLevelErrorCode;
    std::vector<LevelResult> levels;
    std::int32_t highest = 0;
    std::int32_t food = 0, reverseFood = 0, shield = 0, died = 0;
    ScoinAndEnergy stats;
    if (takesLevels) {
        levels = ApiResult::Levels(result);
        highest = Int(result, Settings::HightestLevelKey);
        food = Int(result, Settings::FoodParam);
        reverseFood = Int(result, Settings::ReverseFoodParam);
        shield = Int(result, Settings::ShieldParam);
        died = Int(result, Settings::DiedParam);
        stats = ScoinAndEnergy::Read(result);
    }
    ResultMessage = resultMessage;
    Name = name;
    Avatar = avatar;
    UserData& user = UserData::Instance();
    user.SetAvatarUrl(Avatar);
    user.SetUsername(Name);
    if (takesLevels) {
        // Copied here because the next use moves the same vector into the record; swapping the two
        // would leave this result without levels.
        Levels = levels;
        HightestLevel = highest;
        user.SetMapsData(std::move(levels));
        user.SetHightestLevel(HightestLevel);
        user.SetFoodEat(food);
        user.SetReverseFoodEat(reverseFood);
        user.SetShieldEat(shield);
        user.SetDied(died);
        stats.CopyInto(user);
    }
    user.Save();
    // Set before Parse applies the token, but both are done by the time the login's callback runs.
    if (ApiManager* api = ApiManager::Instance()) api->isServerLogin = true;
}

// Runs only for codes below the failure codes, so a refused logout keeps the token and the
// sign-in.
void ApiLogoutResut::ReadResult(const nlohmann::json& /*result*/) {
    if (ApiManager* api = ApiManager::Instance()) api->DeleteToken();
}

void ApiUserStatsResult::ReadResult(const nlohmann::json& result) {
    const ScoinAndEnergy stats = ScoinAndEnergy::Read(result);
    UserData& user = UserData::Instance();
    stats.CopyInto(user);
    user.Save();
    // Told after the record is updated, so listeners see the new energy. The inner stats hides the
    // outer one only within this statement.
    if (StatsManager* stats = StatsManager::Instance()) stats->OnEnergyChanged(user.Energy());
}

// The levels stay in this result and are not written into the player record. With the level error
// code the list is left empty.
void ApiUpdateMapResult::ReadResult(const nlohmann::json& result) {
    if (Code != Settings::UpdateLevelErrorCode) Levels = ApiResult::Levels(result);
}

// An entry that is not an object gives empty texts and then throws at the score, so one bad entry
// drops its whole page.
ApiLeaderboardScore ApiLeaderboardScore::From(const nlohmann::json& entry) {
    return {ApiResult::Text(entry, Settings::UserNameKey),
            ApiResult::Text(entry, Settings::UserAvatarKey),
            ApiResult::Int(entry, Settings::UserScoreKey),
            ApiResult::Int(entry, Settings::UserRankKey)};
}

ApiLeaderboardStar ApiLeaderboardStar::From(const nlohmann::json& entry) {
    return {ApiResult::Text(entry, Settings::UserNameKey),
            ApiResult::Text(entry, Settings::UserAvatarKey),
            ApiResult::Int(entry, Settings::UserStarKey),
            ApiResult::Int(entry, Settings::UserRankKey)};
}

// Takes the picture from a different key than the other boards, so a level entry carrying only the
// usual avatar key gets an empty Image.
ApiLeaderboardLevel ApiLeaderboardLevel::From(const nlohmann::json& entry) {
    return {ApiResult::Text(entry, Settings::UserNameKey),
            ApiResult::Text(entry, Settings::UserAvatarKeySize100),
            ApiResult::Int(entry, Settings::UserScoreKey),
            ApiResult::Int(entry, Settings::UserRankKey)};
}

// Carries the friend's totals, not a score for the level they are grouped under, and has no rank.
ApiFriendHightestLevel ApiFriendHightestLevel::From(const nlohmann::json& entry) {
    return {ApiResult::Text(entry, Settings::UserNameKey),
            ApiResult::Text(entry, Settings::UserAvatarKey),
            ApiResult::Int(entry, Settings::TotalScoreKey),
            ApiResult::Int(entry, Settings::TotalStarKey)};
}

// One group per map level: an entry for level 12 listing two friends gives Level 12 and two
// Friends in the server's order. An empty friend list is valid, but a malformed friend throws and
// loses the whole reply.
ApiFriendHightestLevelHashtable ApiFriendHightestLevelHashtable::From(const nlohmann::json& entry) {
    ApiFriendHightestLevelHashtable group;
    group.Level = ApiResult::Int(entry, Settings::MapLevelKey);
    for (const nlohmann::json& friendEntry : ApiResult::List(entry, Settings::FriendListKey))
        group.Friends.push_back(ApiFriendHightestLevel::From(friendEntry));
    return group;
}

}  // namespace taptail
