/*
 * Runs SQL text on one SQLite file and hands the rows back as text, with SQL NULL as an empty
 * optional. Query fetches the cached statement for its text or prepares it, binds the parameters,
 * steps to the end and copies each row, while a guard resets the statement on return or throw.
 * Execute bypasses that cache and discards rows. Failures reported by SQLite there become
 * StorageError.
 */
#include "server/SqliteConnection.h"

#include <sqlite3.h>

#include "server/Storage.h"

namespace taptail::server {
namespace {

// Resets the statement however the query ends, so it never holds a lock.
class ResetOnExit {
  public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        // A reset keeps the bound values, so without this a parameter the next query leaves
        // unbound would reuse the old one instead of NULL.
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

  private:
    sqlite3_stmt* statement_;
};

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // A failed open can still leave a handle, which owns the message, so copy the text before
        // closing.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StorageError("cannot open " + path + ": " + message);
    }
    // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    Execute("PRAGMA journal_mode=WAL");
    // In WAL mode this skips the sync on each commit: a power cut may lose the latest commits but
    // does not corrupt the file.
    Execute("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, so it must be set on each open.
    Execute("PRAGMA foreign_keys=ON");
}

SqliteConnection::~SqliteConnection() {
    // Finalize first: sqlite3_close refuses to close while statements remain.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteConnection::Fail(const std::string& what) const {
    // Reads the error of the latest call on this connection, so call it before any other SQLite
    // call.
    throw StorageError(what + ": " + sqlite3_errmsg(db_));
}

sqlite3_stmt* SqliteConnection::Prepared(const std::string& sql) {
    if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail("cannot prepare statement");
    statements_.emplace(sql, statement);
    return statement;
}

std::vector<SqlRow> SqliteConnection::Query(const std::string& sql,
                                            const std::vector<SqlParam>& params) {
    sqlite3_stmt* statement = Prepared(sql);
    ResetOnExit reset(statement);
    for (std::size_t i = 0; i < params.size(); ++i) {
        // Parameters are named $1, $2, ... so that the text reads the same in
        // both dialects; SQLite numbers them by first appearance, so look up.
        const std::string name = "$" + std::to_string(i + 1);
        // In "a = $2 AND b = $1", $2 has index 1 and $1 has index 2.
        const int index = sqlite3_bind_parameter_index(statement, name.c_str());
        // A parameter the text does not mention is skipped.
        if (index == 0) continue;
        // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on params
        // staying alive.
        const int result =
            std::holds_alternative<std::int64_t>(params[i])
                ? sqlite3_bind_int64(statement, index, std::get<std::int64_t>(params[i]))
                : sqlite3_bind_text(statement, index, std::get<std::string>(params[i]).c_str(),
                                    static_cast<int>(std::get<std::string>(params[i]).size()),
                                    SQLITE_TRANSIENT);
        if (result != SQLITE_OK) Fail("cannot bind " + name);
    }
    std::vector<SqlRow> rows;
    const int columns = sqlite3_column_count(statement);
    for (;;) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) Fail("query failed");
        std::vector<std::optional<std::string>> values;
        values.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column) {
            // Fetch the text before its byte count: the call may convert the value, and the count
            // must describe the converted form.
            const unsigned char* text = sqlite3_column_text(statement, column);
            if (text)
                values.emplace_back(
                    std::string(reinterpret_cast<const char*>(text),
                                static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
            else
                values.emplace_back(std::nullopt);
        }
        rows.emplace_back(std::move(values));
    }
    return rows;
}

void SqliteConnection::Execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied because SQLite allocated the message and it is freed before the throw.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StorageError("cannot run \"" + sql + "\": " + message);
    }
}

}  // namespace taptail::server
