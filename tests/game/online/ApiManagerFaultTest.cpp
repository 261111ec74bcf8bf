/*
 * Runs the online client against a local server with canned replies and checks errors, record
 * updates and the requests themselves. Bare endpoints test the transport layer, while Api() tests
 * the game's calls on top of it. Replies arrive asynchronously, so tests pump frames until a
 * callback, log line or request count shows up. HTTP status and the code inside the JSON body are
 * separate things: codes such as 210 and 330 arrive here with HTTP status 200.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/scene/Scene.h"
#include "game/online/ApiManageErrorHandle.h"
#include "game/online/OnlineFixture.h"
#include "support/FaultServer.h"

namespace taptail::testing {
namespace {

using nlohmann::json;

// Outlives the client, whose open connections would hold its stop up.
struct WithFaults {
    // Base classes are destroyed in reverse of their listing. The fixture lists this one first, so
    // the server goes after OnlineFixture and the client it holds; as an ordinary member of the
    // fixture it would go before them.
    FaultServer faults_;
};

// The client against canned replies: every error kind, odd replies, and
// what goes over the wire.
class ApiManagerFaultTest : protected WithFaults, public OnlineFixture {
  protected:
    ApiManagerFaultTest() {
        faults_.On(
            "/status/\\d+", [](const httplib::Request& request, httplib::Response& response) {
                // The last path segment is the status to answer with: /status/404 replies with
                // 404. The body is valid JSON for each of them, so the error kind follows from the
                // status.
                response.status = std::stoi(request.path.substr(request.path.rfind('/') + 1));
                response.set_content(R"({"code":1,"message":"refused here"})", "application/json");
            });
        faults_.On("/text", FaultServer::Reply(200, "<html>busy</html>"));
        faults_.On("/number", FaultServer::Reply(200, "5"));
        faults_.On("/list", FaultServer::Reply(200, "[1,2]"));
        faults_.On("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Far longer than the 300 ms limit set by the test that fetches it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.set_content("{}", "application/json");
        });
        faults_.On("/login_sync", FaultServer::Reply(200, loginReply_.dump()));
        faults_.On("/sessions", FaultServer::Reply(200, loginReply_.dump()));
        // Numbers and numeric strings are mixed on purpose, to show that both are read as
        // integers.
        faults_.On("/stats", FaultServer::Reply(200, R"({"code":200,"message":"OK","result":{
            "scoins":"12","scoins_earn":20,"scoins_used":"8","energies":3,"access_token":"t2"}})"));
        faults_.On("/levels", FaultServer::Reply(200, R"({"code":210,"message":"not taken",
            "result":{"access_token":"t3"}})"));
        // The star value is no number, which makes this reply unusable for the leaderboard result.
        faults_.On("/leaderboard/global/stars",
                   FaultServer::Reply(200, R"({"code":200,"result":{"data":[
                       {"name":"bo","avatar":"a","_star":"x","rank_id":1}]}})"));
        // The routes are in place before the server starts, and the client is connected last
        // because it needs the running server's address. Tests may still call On later; a new
        // reply for the same path takes over from the old one.
        faults_.Start();
        Connect(faults_.url(), "the-key");
    }
    ~ApiManagerFaultTest() override {
        // The override is global and would otherwise leak into the next test.
        Helper::SetOnlineCheckForTests(nullptr);
        if (closedSocket_ >= 0) close(closedSocket_);
    }

    // A bare endpoint in the scene, without an error handler.
    RestEndpoint& Endpoint(const std::string& url) {
        auto& endpoint = engine_.scene().CreateObject("Endpoint").AddComponent<RestEndpoint>();
        endpoint.baseUrl = url;
        endpoint.requestKey = "the-key";
        return endpoint;
    }

    // Game time passing, frame by frame, with no wait for the network.
    void RunFor(double seconds) {
        // The small slack absorbs the rounding error that builds up in t, which could otherwise
        // add one frame too many.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine_.Tick(kFrame);
    }

    // Turns the callback style into a return value by pumping frames until the reply is in. If
    // none comes, the expectation fails and an empty response is returned, so the caller can go on
    // to its own checks.
    RestResponse Fetch(RestEndpoint& endpoint, const std::string& resource) {
        std::optional<RestResponse> received;
        endpoint.ResourceAt(resource).Get(
            [&](const RestResponse& response) { received = response; });
        EXPECT_TRUE(Pump([&] { return received.has_value(); })) << resource;
        return received.value_or(RestResponse{});
    }

    int ClosedPort() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname then reads back
        // which one it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        // Bound but not listening: a connection there is refused.
        closedSocket_ = fd;
        return ntohs(address.sin_port);
    }

    // As a member initializer this is filled before the constructor body runs, which already dumps
    // it into two routes.
    json loginReply_ = {{"code", 200},
                        {"message", "OK"},
                        {"result",
                         {{"message", "hi"},
                          {"name", "ann"},
                          {"avatar", "pic"},
                          {"access_token", "t1"},
                          {"levels", json::array()},
                          {"highest_level", 0},
                          {"food", 0},
                          {"reverse_food", 0},
                          {"shield", 0},
                          {"died", 0},
                          {"scoins", 0},
                          {"scoins_earn", 0},
                          {"scoins_used", 0},
                          {"energies", 10}}}};
    // -1 means that no socket was opened and there is nothing to close.
    int closedSocket_ = -1;
};

// Statuses below zero stand for failures without a usable reply: -2 for a body that is not JSON,
// -1 for a server that did not answer in time. A refused connection gives the same error type as a
// timeout.
TEST_F(ApiManagerFaultTest, EveryFailureHasItsErrorKind) {
    RestEndpoint& endpoint = Endpoint(faults_.url());
    // The lower limit makes /slow, which sleeps 1500 ms, count as unavailable without waiting for
    // its reply.
    endpoint.SetTimeouts(3000, 300);
    struct Case {
        std::string resource;
        int status;
        // Most checks return the cast pointer itself; null converts to false, so a wrong type
        // fails the case.
        std::function<bool(const RestError&)> isKind;
    };
    const std::vector<Case> cases = {
        {"status/400", 400,
         [](const RestError& e) { return dynamic_cast<const BadRequestError*>(&e); }},
        {"status/401", 401,
         [](const RestError& e) {
             auto* unauthorized = dynamic_cast<const UnauthorizedError*>(&e);
             return unauthorized && unauthorized->Message == "refused here";
         }},
        {"status/403", 403,
         [](const RestError& e) { return dynamic_cast<const ForbiddenError*>(&e); }},
        {"status/404", 404,
         [](const RestError& e) { return dynamic_cast<const NotFoundError*>(&e); }},
        {"status/503", 503,
         [](const RestError& e) {
             // typeid demands the base class exactly. A dynamic_cast would also accept the derived
             // kinds, though 503 has none of its own.
             return typeid(e) == typeid(RestError) && e.ErrorRaw["code"] == 1;
         }},
        {"text", -2,
         [](const RestError& e) {
             auto* wrong = dynamic_cast<const WrongResponseFormatError*>(&e);
             return wrong && wrong->UnparsedResponse == "<html>busy</html>";
         }},
        {"slow", -1,
         [](const RestError& e) { return dynamic_cast<const ServerNotAvailableError*>(&e); }},
    };
    for (const Case& c : cases) {
        const RestResponse response = Fetch(endpoint, c.resource);
        EXPECT_TRUE(response.HasError) << c.resource;
        // Asserted before use, because HasError can be true while Error is null, as the reply
        // holding a bare number shows.
        ASSERT_TRUE(response.Error) << c.resource;
        EXPECT_EQ(response.Error->Status, c.status) << c.resource;
        EXPECT_TRUE(c.isKind(*response.Error)) << c.resource << ": " << response.Error->Describe();
    }
    RestEndpoint& refused = Endpoint("http://127.0.0.1:" + std::to_string(ClosedPort()));
    const RestResponse response = Fetch(refused, "sessions");
    ASSERT_TRUE(response.Error);
    EXPECT_TRUE(dynamic_cast<const ServerNotAvailableError*>(response.Error.get()));
}

// A JSON array fills ResourceList and is no error. A bare number is flagged as an error but comes
// without an error object, so callers must test Error before following it.
TEST_F(ApiManagerFaultTest, RepliesThatAreNotObjectsOrLists) {
    RestEndpoint& endpoint = Endpoint(faults_.url());
    const RestResponse list = Fetch(endpoint, "list");
    EXPECT_FALSE(list.HasError);
    EXPECT_TRUE(list.IsList);
    EXPECT_EQ(list.ResourceList, json::array({1, 2}));
    const RestResponse number = Fetch(endpoint, "number");
    EXPECT_TRUE(number.HasError);
    EXPECT_FALSE(number.Error);
    EXPECT_TRUE(log_.ContainsError("Unsupported type in response: number"));
}

TEST_F(ApiManagerFaultTest, TheGamesErrorHandlerLogsAndSwallowsFailures) {
    RestEndpoint& endpoint = Endpoint(faults_.url());
    auto& handler = endpoint.gameObject().AddComponent<ApiManageErrorHandle>();
    endpoint.SetErrorHandler(&handler);
    bool called = false;
    endpoint.ResourceAt("status/404").Get([&](const RestResponse&) { called = true; });
    ASSERT_TRUE(Pump([&] { return LogMentions("Server call failed: NotFound (status 404)"); }));
    // The log line proves that the failure was handled; the extra frames give a late callback the
    // chance to show up.
    for (int frame = 0; frame < 10; ++frame) engine_.Tick(kFrame);
    EXPECT_FALSE(called);

    // Anything but an IErrorHandler is refused, and requests no longer go out.
    RestEndpoint& wrong = Endpoint(faults_.url());
    // The endpoint is passed as its own handler simply because it is a component that does not
    // implement IErrorHandler.
    wrong.SetErrorHandler(&wrong);
    EXPECT_TRUE(log_.ContainsError("Wrong ErrorHandler, it should implement IErrorHandler"));
    wrong.ResourceAt("list").Get(nullptr);
    EXPECT_EQ(faults_.CountOf("/list"), 0u);
}

TEST_F(ApiManagerFaultTest, RequestsCarryTheKeyTheTokenOnlyWhenAuthenticatedAndTheirFields) {
    UserData& user = UserData::Instance();
    user.SetEnergy(6);
    user.SetEarnScoin(90);
    user.SetUsedScoin(40);
    user.SetScoin(1234);  // stale: the server is sent earned minus used
    // The order matters: the login goes out without a token, and its reply brings t1, which the
    // upload after it must carry.
    ASSERT_TRUE(Await<ApiLoginResult>([&](auto callback) { Api().LoginSync(callback); }));
    ASSERT_TRUE(
        Await<ApiUpdateMapResult>([&](auto callback) { Start(Api().UpdateMapInfo(callback)); }));
    const std::vector<FaultServer::Seen> seen = faults_.seen();
    // Exactly two requests also shows that neither call sent anything extra.
    ASSERT_EQ(seen.size(), 2u);
    const FaultServer::Seen& sync = seen[0];
    EXPECT_EQ(sync.method, "POST");
    EXPECT_EQ(sync.path, "/login_sync");
    EXPECT_EQ(sync.headers.at("Request-Token"), "the-key");
    EXPECT_EQ(sync.headers.at("Content-Type"), "application/json");
    EXPECT_FALSE(sync.headers.contains("Access-Token"));
    // The coins sent are 90 - 40 = 50, not the stored 1234.
    EXPECT_EQ(json::parse(sync.body), (json{{"facebook_token", "dev-account:ann"},
                                            {"num_energies", 6},
                                            {"num_scoins", 50},
                                            {"num_scoins_used", 40},
                                            {"num_scoins_earn", 90}}));
    const FaultServer::Seen& levels = seen[1];
    EXPECT_EQ(levels.headers.at("Access-Token"), "t1");
    EXPECT_EQ(json::parse(levels.body), (json{{"levels", json::array()},
                                              {"food", 0},
                                              {"reverse_food", 0},
                                              {"shield", 0},
                                              {"died", 0}}));
}

TEST_F(ApiManagerFaultTest, RepliesUpdateTheRecordAsTheirCodesSay) {
    // A login reply with 210 takes name, avatar and token but not the rest.
    json reply = loginReply_;
    // The energy and the level are given values that differ from the local ones, so taking them
    // over by mistake would show.
    reply["code"] = 210;
    reply["result"]["energies"] = 2;
    reply["result"]["levels"] = json::array({{{"level_id", 9}, {"score", 1}, {"star", 1}}});
    faults_.On("/sessions", FaultServer::Reply(200, reply.dump()));
    UserData& user = UserData::Instance();
    // The local result for level 1 must survive; the reply offers level 9 in its place.
    user.SetMapsData({LevelResult(1, 500, 2)});
    const auto login = Await<ApiLoginResult>([&](auto callback) { Api().Login(callback); });
    ASSERT_TRUE(login);
    EXPECT_EQ(login->Code, 210);
    EXPECT_EQ(user.Username(), "ann");
    EXPECT_EQ(user.AvatarUrl(), "pic");
    EXPECT_EQ(user.AccessToken(), "t1");
    EXPECT_TRUE(user.IsFBLogin());
    EXPECT_TRUE(Api().isServerLogin);
    EXPECT_EQ(user.MapsData(), std::vector<LevelResult>{LevelResult(1, 500, 2)});
    // Still 10 and not the 2 from the reply.
    EXPECT_EQ(user.Energy(), 10);

    // Numeric strings read as numbers.
    const auto stats =
        Await<ApiUserStatsResult>([&](auto callback) { Start(Api().UpdateStats(callback)); });
    ASSERT_TRUE(stats);
    EXPECT_EQ(user.Scoin(), 12);
    EXPECT_EQ(user.UsedScoin(), 8);
    EXPECT_EQ(user.Energy(), 3);
    // Each accepted reply may bring a new token: t1 from the login, t2 from the stats and t3 from
    // the upload, where it is kept although the code is 210.
    EXPECT_EQ(user.AccessToken(), "t2");

    // 210 to a levels upload: no levels, but the token is kept.
    const auto map =
        Await<ApiUpdateMapResult>([&](auto callback) { Start(Api().UpdateMapInfo(callback)); });
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Code, 210);
    EXPECT_TRUE(map->Levels.empty());
    EXPECT_EQ(user.AccessToken(), "t3");

    // A value that is not an integer drops the result: no callback at all.
    bool called = false;
    Api().GetStarsLeaderboard(1, [&](auto) { called = true; });
    // The log line is the sign that the reply came and was dropped; without waiting for it, the
    // missing callback would prove nothing.
    ASSERT_TRUE(
        Pump([&] { return LogMentions("Dropping the reply to leaderboard/global/stars?page=1"); }));
    EXPECT_FALSE(called);
}

// The 330 is handed to the caller as an ordinary result, and the login state stays off. A client
// that met it by logging in again would loop, since both login routes answer the same.
TEST_F(ApiManagerFaultTest, A330AnswerToALoginStartsNoOtherLogin) {
    const std::string expired = R"({"code":330,"message":"expired"})";
    faults_.On("/login_sync", FaultServer::Reply(200, expired));
    faults_.On("/sessions", FaultServer::Reply(200, expired));
    const auto login = Await<ApiLoginResult>([&](auto callback) { Api().LoginSync(callback); });
    ASSERT_TRUE(login);
    EXPECT_EQ(login->Code, 330);
    EXPECT_FALSE(Api().isServerLogin);
    // Whatever a new login would have sent would have arrived by now.
    for (int frame = 0; frame < 30; ++frame) {
        // Ticks advance game time alone, so the sleep adds real time for the network: 30 x 5 ms,
        // at least 150 ms in all.
        engine_.Tick(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(faults_.CountOf("/login_sync"), 1u);
    EXPECT_EQ(faults_.CountOf("/sessions"), 0u);
}

TEST_F(ApiManagerFaultTest, OfflineOrSignedOutCallsSendNothing) {
    // Signed in on both counts, so being offline is the one reason left for sending nothing.
    UserData::Instance().SetIsFBLogin(true);
    Api().isServerLogin = true;
    Helper::SetOnlineCheckForTests([] { return false; });
    int nones = 0;
    // Generic, because each call passes a different result type; it counts those that come back
    // null.
    auto none = [&](auto result) { nones += result == nullptr; };
    Api().GetScoresLeaderboard(1, none);
    Api().GetMapLeaderboard(1, 2, none);
    Start(Api().GetFriendStarsLeaderboard(1, none));
    Start(Api().UpdateStats(none));
    Api().Logout(none);
    engine_.Tick(kFrame);
    EXPECT_EQ(nones, 5);
    // Online but signed out: the global boards still go out, the rest not.
    Helper::SetOnlineCheckForTests([] { return true; });
    UserData::Instance().SetIsFBLogin(false);
    Start(Api().UpdateMapInfo(none));
    engine_.Tick(kFrame);
    // The sixth null comes from the upload, refused because the player is signed out.
    EXPECT_EQ(nones, 6);
    Api().GetStarsLeaderboard(1, nullptr);
    ASSERT_TRUE(Pump([&] { return faults_.CountOf("/leaderboard/global/stars?page=1") == 1; }));
    // The single request is the global board just fetched, so the six calls before it sent
    // nothing.
    EXPECT_EQ(faults_.seen().size(), 1u);
}

// Game time stops at 299.9 s with no login, then passes 300 s and one goes out. RunFor does not
// wait for the network, so minutes of game time pass quickly, and Pump does the waiting for the
// reply.
TEST_F(ApiManagerFaultTest, TheReLoginCheckLogsInEvery300Seconds) {
    UserData::Instance().SetIsFBLogin(true);
    Api();
    RunFor(299.9);
    EXPECT_EQ(faults_.CountOf("/login_sync"), 0u);
    RunFor(0.2);
    ASSERT_TRUE(Pump([&] { return log_.Contains("Login Successful"); }));
    EXPECT_EQ(faults_.CountOf("/login_sync"), 1u);
    EXPECT_TRUE(Api().isServerLogin);
    // Logged in now, the next checks send nothing; the timer runs on.
    RunFor(300.1);
    EXPECT_EQ(faults_.CountOf("/login_sync"), 1u);
    EXPECT_TRUE(Api().checkLoginUpdater().Playing());
}

TEST_F(ApiManagerFaultTest, WithoutAServerOrKeyTheGameIsOffline) {
    // Removing the override brings back the real check, which looks at the settings.
    Helper::SetOnlineCheckForTests(nullptr);
    OnlineSettings::Current().requestKey.clear();
    // The key alone is missing here, and that is enough to count as offline.
    EXPECT_FALSE(Helper::IsOnline());
    OnlineSettings::Current().requestKey = "k";
    OnlineSettings::Current().server = "http://127.0.0.1:1";
    EXPECT_TRUE(Helper::IsOnline());  // loopback counts for a server on this machine
    EXPECT_TRUE(OnlineSettings::Current().ServerIsLoopback());
    OnlineSettings::Current().server = "https://games.example.org/api/";
    EXPECT_FALSE(OnlineSettings::Current().ServerIsLoopback());
    // BaseUrl drops the trailing slash, so resource paths can be joined on with one of their own.
    EXPECT_EQ(OnlineSettings::Current().BaseUrl(), "https://games.example.org/api");
}

}  // namespace
}  // namespace taptail::testing
