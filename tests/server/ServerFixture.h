/*
 * Runs a game server inside the test process over SQLite or PostgreSQL, so the same test body can
 * cover both. SetUp picks a new database and Restart opens it and builds the server on it. Call
 * turns its arguments into a request, adds the server's own key and passes it straight to Handle;
 * SignIn and UploadLevels go through Call. The clock value and the accounts belong to the fixture,
 * so they carry over a Restart.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "server/GameServer.h"
#include "server/SqlStorage.h"
#include "support/PostgresCluster.h"

namespace taptail::testing {

enum class Backend { Sqlite, Postgres };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Backend.
inline void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::Sqlite ? "SQLite" : "PostgreSQL");
}

// The result becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

// A GameServer over a fresh database of the test's backend, with its own
// clock and development accounts, called without HTTP.
class ServerFixture : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        if (GetParam() == Backend::Sqlite) {
            // mkdtemp writes the chosen name over the X's, so this must be a writable array and
            // not a pointer to a literal.
            char pattern[] = "/tmp/taptail-server-test-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            directory_ = pattern;
            database_ = (directory_ / "taptail.sqlite").string();
        } else {
            database_ = PostgresCluster::Shared().NewDatabase();
        }
        Restart();
    }

    void TearDown() override {
        // The server was built on a reference to the storage and goes first; the folder goes last,
        // after the storage that uses the file in it. For PostgreSQL directory_ stays empty and
        // nothing is removed.
        server_.reset();
        storage_.reset();
        if (!directory_.empty()) std::filesystem::remove_all(directory_);
    }

    // A new server on the same database, as after a restart.
    void Restart() {
        // The old server must be gone before storage_ is replaced, as it was given a reference to
        // that object.
        server_.reset();
        storage_ = server::OpenStorage(database_);
        server::ServerConfig config;
        config.pageSize = 3;
        config.tokenLifetimeSeconds = 3600;
        // Reads now_ at each call, so a test moves the running server's time by changing the
        // field.
        config.clock = [this] { return now_; };
        server_ = std::make_unique<server::GameServer>(*storage_, social_, config);
    }

    struct Reply {
        int status;
        nlohmann::json body;
        int code() const { return body.value("code", 0); }
        const nlohmann::json& result() const { return body.at("result"); }
    };

    // Takes at most one query parameter, split at the first '='. A null body, the default, leaves
    // the request's body unset instead of sending the text "null".
    Reply Call(const std::string& method, const std::string& path, const nlohmann::json& body = {},
               const std::string& accessToken = "") {
        server::ApiRequest request;
        request.method = method;
        const std::size_t query = path.find('?');
        request.path = path.substr(0, query);
        if (query != std::string::npos) {
            const std::string pair = path.substr(query + 1);
            const std::size_t equals = pair.find('=');
            request.query[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
        request.requestToken = server_->requestKey();
        if (!accessToken.empty()) request.accessToken = accessToken;
        if (!body.is_null()) request.body = body.dump();
        const server::ApiReply reply = server_->Handle(request);
        return {reply.status, reply.body};
    }

    // Signs a development account in; answers its access token.
    std::string SignIn(const std::string& name, const std::vector<std::string>& friends = {}) {
        const Reply reply = Call("POST", "sessions",
                                 {{"facebook_token", server::DevAccounts::Mint(name, friends)}});
        EXPECT_EQ(reply.code(), 200) << reply.body;
        return reply.result().at("access_token").get<std::string>();
    }

    static nlohmann::json Level(int level, int score, int star) {
        return {{"level_id", level}, {"score", score}, {"star", star}};
    }

    static nlohmann::json LevelsBody(nlohmann::json levels) {
        return {{"levels", std::move(levels)},
                {"food", 0},
                {"reverse_food", 0},
                {"shield", 0},
                {"died", 0}};
    }

    Reply UploadLevels(const std::string& token, nlohmann::json levels) {
        return Call("POST", "levels", LevelsBody(std::move(levels)), token);
    }

    std::int64_t now_ = 1'000'000;
    std::filesystem::path directory_;
    std::string database_;
    server::DevAccounts social_;
    // Declared before server_, so it is also destroyed after it.
    std::unique_ptr<server::Storage> storage_;
    std::unique_ptr<server::GameServer> server_;
};

}  // namespace taptail::testing
