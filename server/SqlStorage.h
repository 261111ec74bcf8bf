#pragma once

#include <memory>
#include <string>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace taptail::server {

// The storage over SQL, written once for both backends: the statements use
// only what SQLite and PostgreSQL share. The schema is created and migrated
// on construction and tracked by a version number in the "meta" table.
class SqlStorage : public Storage {
  public:
    explicit SqlStorage(std::unique_ptr<ConnectionPool> pool);

    std::optional<std::string> RequestKey() override;
    std::string SetRequestKeyIfAbsent(const std::string& key) override;
    void ReplaceRequestKey(const std::string& key) override;
    std::int64_t SignIn(const SocialIdentity& identity) override;
    PlayerRecord Player(std::int64_t player) override;
    void Update(std::int64_t player, const PlayerUpdate& update, std::int64_t now) override;
    void StoreToken(const std::string& hash, std::int64_t player, std::int64_t expiresAt) override;
    std::optional<std::int64_t> PlayerOfToken(const std::string& hash, std::int64_t now) override;
    void DeleteToken(const std::string& hash) override;
    void DeleteExpiredTokens(std::int64_t now) override;
    BoardPage TotalPage(TotalBoard board, BoardScope scope, std::int32_t page,
                        std::int32_t pageSize) override;
    BoardPage LevelPage(std::int32_t level, BoardScope scope, std::int32_t page,
                        std::int32_t pageSize) override;
    std::vector<FriendProgress> FriendsProgress(std::int64_t player) override;

  private:
    void Migrate();

    std::unique_ptr<ConnectionPool> pool_;
};

// Opens the backend a --database value names: a postgresql:// (or
// postgres://) address, else the path of a SQLite file.
std::unique_ptr<Storage> OpenStorage(const std::string& database);

}  // namespace taptail::server
