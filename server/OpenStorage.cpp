#include <memory>

#include "server/PostgresConnection.h"
#include "server/SqlStorage.h"
#include "server/SqliteConnection.h"

namespace taptail::server {

std::unique_ptr<Storage> OpenStorage(const std::string& database) {
    if (database.starts_with("postgresql://") || database.starts_with("postgres://")) {
        // Several connections so that requests need not queue behind one.
        constexpr std::size_t kConnections = 4;
        return std::make_unique<SqlStorage>(std::make_unique<ConnectionPool>(
            [&] { return std::make_unique<PostgresConnection>(database); }, kConnections));
    }
    // SQLite has one writer: one connection, used in turn.
    return std::make_unique<SqlStorage>(std::make_unique<ConnectionPool>(
        [&] { return std::make_unique<SqliteConnection>(database); }, 1));
}

}  // namespace taptail::server
