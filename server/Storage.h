#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace taptail::server {

// What the social network vouches for at sign-in.
struct SocialIdentity {
    std::string id;
    std::string name;
    std::string avatar;
    // Social ids of the player's friends; they need not have played yet.
    std::vector<std::string> friends;
};

struct PlayerStats {
    std::int32_t energies = 10;
    std::int32_t scoins = 0;
    std::int32_t scoinsEarn = 0;
    std::int32_t scoinsUsed = 0;
};

// Lifetime counters of the "levels" upload.
struct PlayerCounters {
    std::int32_t food = 0;
    std::int32_t reverseFood = 0;
    std::int32_t shield = 0;
    std::int32_t died = 0;
};

struct LevelRecord {
    std::int32_t level = 0;
    std::int32_t score = 0;
    std::int32_t star = 0;
    bool operator==(const LevelRecord&) const = default;
};

struct PlayerRecord {
    std::string name;
    std::string avatar;
    PlayerStats stats;
    PlayerCounters counters;
    // In the order the levels were first recorded.
    std::vector<LevelRecord> levels;
    std::int32_t highestLevel = 0;
};

// One request's changes to a player, stored together or not at all.
struct PlayerUpdate {
    std::optional<PlayerStats> stats;
    std::optional<PlayerCounters> counters;
    std::optional<std::vector<LevelRecord>> levels;
};

enum class TotalBoard { Score, Stars };

// A leaderboard page as stored: rows in board order, and how many players of
// the same board stand strictly above the first row (its rank is that + 1).
struct BoardRow {
    std::string name;
    std::string avatar;
    std::int64_t value = 0;
};
struct BoardPage {
    std::vector<BoardRow> rows;
    std::int64_t aboveFirst = 0;
};

struct FriendProgress {
    std::int32_t highestLevel = 0;
    std::string name;
    std::string avatar;
    std::int64_t totalScore = 0;
    std::int64_t totalStar = 0;
};

// Which players a board ranks: everybody, or one player and the friends
// the social network named at their last sign-in.
struct BoardScope {
    std::optional<std::int64_t> friendsOf;
};

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Everything the server keeps. Implementations are safe to call from several
// threads at once, keep every value out of SQL text, and throw StorageError
// when the database fails (the server answers 500 and stores nothing).
class Storage {
  public:
    virtual ~Storage() = default;

    virtual std::optional<std::string> RequestKey() = 0;
    // Keeps the first key set: answers the key now in force.
    virtual std::string SetRequestKeyIfAbsent(const std::string& key) = 0;
    // Replaces the key (an operator's --request-key-file).
    virtual void ReplaceRequestKey(const std::string& key) = 0;

    // Creates or refreshes the player of that social id; answers its id.
    virtual std::int64_t SignIn(const SocialIdentity& identity) = 0;
    virtual PlayerRecord Player(std::int64_t player) = 0;
    // Stats replace; counters keep the higher of stored and sent; levels
    // merge by best score. `now` stamps values newly reached (ties rank the
    // earliest first).
    virtual void Update(std::int64_t player, const PlayerUpdate& update, std::int64_t now) = 0;

    virtual void StoreToken(const std::string& hash, std::int64_t player,
                            std::int64_t expiresAt) = 0;
    // The player of an unexpired token.
    virtual std::optional<std::int64_t> PlayerOfToken(const std::string& hash,
                                                      std::int64_t now) = 0;
    virtual void DeleteToken(const std::string& hash) = 0;
    virtual void DeleteExpiredTokens(std::int64_t now) = 0;

    virtual BoardPage TotalPage(TotalBoard board, BoardScope scope, std::int32_t page,
                                std::int32_t pageSize) = 0;
    virtual BoardPage LevelPage(std::int32_t level, BoardScope scope, std::int32_t page,
                                std::int32_t pageSize) = 0;
    // The player's friends who finished a level, lowest level first.
    virtual std::vector<FriendProgress> FriendsProgress(std::int64_t player) = 0;
};

}  // namespace taptail::server
