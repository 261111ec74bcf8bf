/*
 * Declares the SQLite side of SqlConnection: one owned database handle plus the statements
 * prepared on it, both released by the destructor.
 */
#pragma once

#include <map>
#include <string>

#include "server/SqlConnection.h"

// Forward declarations spare includers the SQLite header.
struct sqlite3;
struct sqlite3_stmt;

namespace taptail::server {

// One SQLite file in WAL mode. Statements are prepared once and kept.
class SqliteConnection : public SqlConnection {
  public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection() override;
    // A copy would finalize the same statements and close the same handle twice.
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqlDialect dialect() const override { return SqlDialect::Sqlite; }
    std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlParam>& params) override;
    void Execute(const std::string& sql) override;

  private:
    sqlite3_stmt* Prepared(const std::string& sql);
    [[noreturn]] void Fail(const std::string& what) const;

    sqlite3* db_ = nullptr;
    // Keyed by the exact SQL text.
    std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace taptail::server
