/*
 * Runs SQL over one libpq connection and hands back rows of optional text. Query has its statement
 * prepared, or finds it already prepared, then sends the parameters apart from the SQL and copies
 * the cells out. Execute sends plain text with no parameters and drops any rows. Failures on all
 * of these paths become StorageError.
 */
#include "server/PostgresConnection.h"

#include <libpq-fe.h>

#include <memory>

#include "server/Storage.h"

namespace taptail::server {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// libpq reports a null result as a fatal error, so a call that could not even allocate its result
// fails here too. PGRES_COMMAND_OK is success without rows, PGRES_TUPLES_OK success with them,
// possibly none.
void Check(pg_conn* connection, const Result& result, const std::string& what) {
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw StorageError(what + ": " + PQerrorMessage(connection));
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& address)
    : connection_(PQconnectdb(address.c_str())) {
    if (!connection_ || PQstatus(connection_) != CONNECTION_OK) {
        // The address may hold a password: name the failure, not the address.
        const std::string message = connection_ ? PQerrorMessage(connection_) : "out of memory";
        // A failed connection still has to be freed, and the destructor does not run when the
        // constructor throws. The message is copied first because libpq's text dies with the
        // connection.
        PQfinish(connection_);
        connection_ = nullptr;
        throw StorageError("cannot connect to PostgreSQL: " + message);
    }
    // Notices ("relation already exists, skipping") are not the log's business.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
}

PostgresConnection::~PostgresConnection() {
    PQfinish(connection_);
}

const std::string& PostgresConnection::Prepared(const std::string& sql,
                                                std::size_t parameterCount) {
    if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
    // Names follow the map's size: s0, s1, s2. Entries are never removed, so no name comes up
    // twice, and a failed prepare adds nothing.
    const std::string name = "s" + std::to_string(statements_.size());
    Result result(PQprepare(connection_, name.c_str(), sql.c_str(),
                            static_cast<int>(parameterCount), nullptr),
                  &PQclear);
    Check(connection_, result, "cannot prepare statement");
    return statements_.emplace(sql, name).first->second;
}

std::vector<SqlRow> PostgresConnection::Query(const std::string& sql,
                                              const std::vector<SqlParam>& params) {
    const std::string& name = Prepared(sql, params.size());
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const SqlParam& param : params)
        texts.push_back(std::holds_alternative<std::int64_t>(param)
                            ? std::to_string(std::get<std::int64_t>(param))
                            : std::get<std::string>(param));
    // These point into texts, so they are taken only once it is complete and will not move.
    std::vector<const char*> values;
    for (const std::string& text : texts) values.push_back(text.c_str());
    Result result(PQexecPrepared(connection_, name.c_str(), static_cast<int>(values.size()),
                                 values.data(), nullptr, nullptr, 0),
                  &PQclear);
    Check(connection_, result, "query failed");
    std::vector<SqlRow> rows;
    const int count = PQntuples(result.get());
    const int columns = PQnfields(result.get());
    rows.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        std::vector<std::optional<std::string>> cells;
        for (int column = 0; column < columns; ++column) {
            // PQgetvalue gives an empty string for NULL, so NULL has to be told apart first.
            if (PQgetisnull(result.get(), row, column))
                cells.emplace_back(std::nullopt);
            else
                cells.emplace_back(
                    std::string(PQgetvalue(result.get(), row, column),
                                static_cast<std::size_t>(PQgetlength(result.get(), row, column))));
        }
        rows.emplace_back(std::move(cells));
    }
    return rows;
}

void PostgresConnection::Execute(const std::string& sql) {
    Result result(PQexec(connection_, sql.c_str()), &PQclear);
    Check(connection_, result, "cannot run statement");
}

}  // namespace taptail::server
