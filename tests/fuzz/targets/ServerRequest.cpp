#include <memory>

#include "FuzzTarget.h"
#include "server/GameServer.h"
#include "server/SqlStorage.h"

namespace {

// One server over an in-memory SQLite database, with a signed-in player, kept
// for the whole run: the calls change it as real traffic would.
struct Fixture {
    Fixture() {
        storage = taptail::server::OpenStorage(":memory:");
        server = std::make_unique<taptail::server::GameServer>(*storage, social);
        taptail::server::ApiRequest login;
        login.method = "POST";
        login.path = "sessions";
        login.requestToken = server->requestKey();
        login.body = R"({"facebook_token":"dev-account:fuzz:friend"})";
        token = server->Handle(login).body["result"]["access_token"];
    }
    taptail::server::DevAccounts social;
    std::unique_ptr<taptail::server::Storage> storage;
    std::unique_ptr<taptail::server::GameServer> server;
    std::string token;
};

std::string_view Line(std::string_view& data) {
    const std::size_t end = data.find('\n');
    const std::string_view line = data.substr(0, end);
    data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    return line;
}

}  // namespace

// A call as it reaches the request handler: "METHOD PATH?QUERY", header
// lines "Name: value", an empty line, the body. The header values "KEY" and
// "TOKEN" stand for the server's request key and a live access token, so
// that the input gets past the checks.
TAPTAIL_FUZZ_TARGET(ServerRequest) {
    static Fixture fixture;
    taptail::server::ApiRequest request;
    const std::string_view first = Line(data);
    const std::size_t space = first.find(' ');
    request.method = std::string(first.substr(0, space));
    std::string_view target = space == std::string_view::npos ? "" : first.substr(space + 1);
    if (target.starts_with("/")) target.remove_prefix(1);
    const std::size_t query = target.find('?');
    request.path = std::string(target.substr(0, query));
    if (query != std::string_view::npos) {
        const std::string_view pair = target.substr(query + 1);
        const std::size_t equals = pair.find('=');
        request.query[std::string(pair.substr(0, equals))] =
            equals == std::string_view::npos ? "" : std::string(pair.substr(equals + 1));
    }
    for (std::string_view line = Line(data); !line.empty(); line = Line(data)) {
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon);
        std::string value(line.substr(colon + 2));
        if (value == "KEY") value = fixture.server->requestKey();
        if (value == "TOKEN") value = fixture.token;
        if (name == "Request-Token") request.requestToken = value;
        if (name == "Access-Token") request.accessToken = value;
    }
    request.body = std::string(data);
    // Written as the HTTP front end writes it.
    (void)fixture.server->Handle(request).body.dump(-1, ' ', false,
                                                    nlohmann::json::error_handler_t::replace);
}
