#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Settings.h"
#include "game/progress/LevelResult.h"

namespace taptail {

// A reply value that does not read as the result needs (a number that is
// not a 32-bit integer, a list that is not a list): the result is dropped.
struct ApiResultFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Typed results of game server calls. A call that was not made (offline,
// signed out) or failed hands its callback a null result.
struct ApiResult {
    virtual ~ApiResult() = default;

    // Only this code counts as success.
    static constexpr std::int32_t SuccessCode = Settings::SuccessCode;
    bool IsSuccess() const { return Code == SuccessCode; }

    std::int32_t Code = 0;
    std::string Message;
    // Only the login result fills it.
    std::string ResultMessage;

    // The shared steps: code and message, the re-login on an expired token,
    // the class's own reading of "result" below the failure codes, then the
    // token. Throws ApiResultFormatError; the reply is read whole before
    // anything is written into the player record.
    void Parse(const nlohmann::json& reply);
    void GetCodeAndMessage(const nlohmann::json& reply);

    // Readers of reply values; they throw ApiResultFormatError.
    static std::int32_t Int(const nlohmann::json& table, const std::string& key);
    static std::string Text(const nlohmann::json& table, const std::string& key);
    static const nlohmann::json& List(const nlohmann::json& table, const std::string& key);
    static std::vector<LevelResult> Levels(const nlohmann::json& table);

  protected:
    // Reads "result" (an empty table when the class needs none) and copies
    // what the class takes into the player record.
    virtual void ReadResult(const nlohmann::json& /*result*/) {}
    virtual bool NeedsResult() const { return true; }
    virtual bool CarriesToken() const { return true; }
    // A login's own 330 must not start yet another login.
    virtual bool IsLoginReply() const { return false; }
};

struct ApiLoginResult : ApiResult {
    std::string Name;
    std::string Avatar;
    std::vector<LevelResult> Levels;
    std::int32_t HightestLevel = 0;

  protected:
    void ReadResult(const nlohmann::json& result) override;
    bool IsLoginReply() const override { return true; }
};

struct ApiLogoutResut : ApiResult {
  protected:
    bool NeedsResult() const override { return false; }
    bool CarriesToken() const override { return false; }
    void ReadResult(const nlohmann::json& result) override;
};

struct ApiUserStatsResult : ApiResult {
  protected:
    void ReadResult(const nlohmann::json& result) override;
};

struct ApiUpdateMapResult : ApiResult {
    std::vector<LevelResult> Levels;

  protected:
    void ReadResult(const nlohmann::json& result) override;
};

struct ApiLeaderboardScore {
    std::string Name;
    std::string Image;
    std::int32_t Score = 0;
    std::int32_t Rank = 0;
    static ApiLeaderboardScore From(const nlohmann::json& entry);
};

struct ApiLeaderboardStar {
    std::string Name;
    std::string Image;
    std::int32_t Star = 0;
    std::int32_t Rank = 0;
    static ApiLeaderboardStar From(const nlohmann::json& entry);
};

struct ApiLeaderboardLevel {
    std::string Name;
    std::string Image;  // from "avatar_100"
    std::int32_t Score = 0;
    std::int32_t Rank = 0;
    static ApiLeaderboardLevel From(const nlohmann::json& entry);
};

struct ApiFriendHightestLevel {
    std::string FriendName;
    std::string FriendAvatar;
    std::int32_t FriendTotalScore = 0;
    std::int32_t FriendTotalStar = 0;
    static ApiFriendHightestLevel From(const nlohmann::json& entry);
};

struct ApiFriendHightestLevelHashtable {
    std::int32_t Level = 0;
    std::vector<ApiFriendHightestLevel> Friends;
    static ApiFriendHightestLevelHashtable From(const nlohmann::json& entry);
};

// A page of entries from "data"; the friends' pages carry a token, the
// global ones do not.
template <class Entry, bool Token>
struct ApiListResult : ApiResult {
    std::vector<Entry> Data;

  protected:
    void ReadResult(const nlohmann::json& result) override {
        std::vector<Entry> data;
        for (const nlohmann::json& entry : List(result, Settings::DataListKey))
            data.push_back(Entry::From(entry));
        Data = std::move(data);
    }
    bool CarriesToken() const override { return Token; }
};

struct ApiNonLevelLeaderboardStarResult : ApiListResult<ApiLeaderboardStar, true> {};
struct ApiGlobalNonLevelLeaderboardStarResult : ApiListResult<ApiLeaderboardStar, false> {};
struct ApiNonLevelLeaderboardScoreResult : ApiListResult<ApiLeaderboardScore, true> {};
struct ApiGlobalNonLevelLeaderboardScoreResult : ApiListResult<ApiLeaderboardScore, false> {};
struct ApiLevelLeaderboardResult : ApiListResult<ApiLeaderboardLevel, true> {};
struct ApiGlobalLevelLeaderboardResult : ApiListResult<ApiLeaderboardLevel, false> {};
struct ApiFriendHightestLevelResult : ApiListResult<ApiFriendHightestLevelHashtable, true> {};

}  // namespace taptail
