#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace taptail::server {

using SqlParam = std::variant<std::int64_t, std::string>;

// One result row; NULL reads as an absent value.
class SqlRow {
  public:
    explicit SqlRow(std::vector<std::optional<std::string>> values) : values_(std::move(values)) {}
    std::int64_t Int(std::size_t column) const;
    const std::string& Text(std::size_t column) const;
    bool IsNull(std::size_t column) const { return !values_.at(column); }

  private:
    std::vector<std::optional<std::string>> values_;
};

enum class SqlDialect { Sqlite, Postgres };

// A database connection that runs prepared statements only: the statement
// text is fixed by the server and every value travels as a bound parameter
// ($1, $2, ... in both dialects). Not thread-safe: one user at a time.
// Throws StorageError on any failure.
class SqlConnection {
  public:
    virtual ~SqlConnection() = default;
    virtual SqlDialect dialect() const = 0;
    virtual std::vector<SqlRow> Query(const std::string& sql,
                                      const std::vector<SqlParam>& params = {}) = 0;
    // Runs statements without parameters or results (schema, transactions).
    virtual void Execute(const std::string& sql) = 0;
};

}  // namespace taptail::server
