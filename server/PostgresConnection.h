#pragma once

#include <map>
#include <string>

#include "server/SqlConnection.h"

struct pg_conn;

namespace taptail::server {

// One libpq connection. Statements are prepared once per connection under a
// name of their own; values travel as parameters, never in the text.
class PostgresConnection : public SqlConnection {
  public:
    explicit PostgresConnection(const std::string& address);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    SqlDialect dialect() const override { return SqlDialect::Postgres; }
    std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlParam>& params) override;
    void Execute(const std::string& sql) override;

  private:
    const std::string& Prepared(const std::string& sql, std::size_t parameterCount);

    pg_conn* connection_ = nullptr;
    std::map<std::string, std::string> statements_;
};

}  // namespace taptail::server
