/*
 * Checks the social network over real HTTP: accounts, logins, profile fields, pictures, friends,
 * invitations and link posts. Tests usually create an account, log in for a token and send that
 * token as a bearer header with later requests. SignIn hands the same token to the game server,
 * which shows whether the two halves agree on who the player is. Where HTTP is not the point,
 * network() reaches the social network's object directly. Each test gets its own server, so
 * accounts never leak from one to the next.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "support/SocialServer.h"

namespace taptail::testing {
namespace {

using nlohmann::json;

// Our server with its social network on a free loopback port, called over
// HTTP.
class SocialNetworkTest : public ::testing::Test {
  protected:
    struct Reply {
        // Stays 0 when no HTTP reply arrived, which matches none of the expected statuses.
        int status = 0;
        std::string type;
        std::string body;
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of
        // throwing here.
        json Json() const { return json::parse(body, nullptr, false); }
    };

    static Reply From(const httplib::Result& result) {
        if (!result) return {};
        return {result->status, result->get_header_value("Content-Type"), result->body};
    }

    static httplib::Headers Bearer(const std::string& token) {
        // An empty token sends no Authorization header at all, which is how the tests make an
        // anonymous request.
        if (token.empty()) return {};
        return {{"Authorization", "Bearer " + token}};
    }

    Reply Get(const std::string& path, const std::string& token = "") {
        return From(client_->Get(path, Bearer(token)));
    }

    Reply Post(const std::string& path, const json& body, const std::string& token = "") {
        return From(client_->Post(path, Bearer(token), body.dump(), "application/json"));
    }

    // The password is derived from the name, so Login can rebuild it from the name alone: "Ann"
    // gets "pw-Ann".
    std::string Create(const std::string& name) {
        const Reply reply = Post("/social/accounts", {{"name", name}, {"password", "pw-" + name}});
        EXPECT_EQ(reply.status, 201) << reply.body;
        return reply.Json().value("id", "");
    }

    // Works only for accounts made by Create, because of the derived password. Pass an empty
    // permission list for a token that may not read friends.
    std::string Login(const std::string& name,
                      const std::vector<std::string>& permissions = {"user_friends"}) {
        const Reply reply =
            Post("/social/login",
                 {{"name", name}, {"password", "pw-" + name}, {"permissions", permissions}});
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.Json().value("access_token", "");
    }

    // The game server's sign-in with a social token: the JSON reply.
    json SignIn(const std::string& socialToken) {
        // The game server wants its request key in a header; the social token travels in the body.
        // Only the JSON is returned, so callers check its "code" and not the HTTP status.
        const auto result =
            client_->Post("/sessions", {{"Request-Token", server_.key()}},
                          json{{"facebook_token", socialToken}}.dump(), "application/json");
        return result ? json::parse(result->body, nullptr, false) : json();
    }

    server::SocialNetwork& network() { return server_.network(); }

    // These three fields depend on their order: url_ is asked of the constructed server, and
    // client_ is built from url_.
    SocialServer server_;
    const std::string url_ = server_.url();
    std::unique_ptr<httplib::Client> client_ = std::make_unique<httplib::Client>(url_);
};

TEST_F(SocialNetworkTest, AccountsSignInAndAnswerTheirNames) {
    const std::string id = Create("Ann Smith");
    EXPECT_EQ(Post("/social/accounts", {{"name", "Ann Smith"}, {"password", "x"}}).status, 409);
    // None of these names is taken. They are refused for being empty, starting with a space,
    // holding a line break or being 65 characters long, with the same 409 as a duplicate.
    for (const std::string& name :
         std::vector<std::string>{"", " Ann", "a\nb", std::string(65, 'a')})
        EXPECT_EQ(Post("/social/accounts", {{"name", name}, {"password", "x"}}).status, 409)
            << name;
    EXPECT_EQ(Post("/social/login", {{"name", "Ann Smith"}, {"password", "wrong"}}).status, 401);
    // An unknown name gets the same status as a wrong password.
    EXPECT_EQ(Post("/social/login", {{"name", "Nobody"}, {"password", "x"}}).status, 401);

    const std::string token = Login("Ann Smith");
    // Compares the whole object, so the id must come back although only first_name was asked for,
    // and nothing else may.
    EXPECT_EQ(Get("/social/graph/me?fields=first_name", token).Json(),
              (json{{"id", id}, {"first_name", "Ann"}}));
    EXPECT_EQ(Get("/social/graph/" + id + "?fields=name", token).Json().value("name", ""),
              "Ann Smith");
    EXPECT_EQ(Get("/social/accounts").Json()["data"][0].value("name", ""), "Ann Smith");
}

TEST_F(SocialNetworkTest, TokensThatAreForgedOrExpiredAreRefused) {
    Create("ann");
    const std::string token = Login("ann");
    EXPECT_EQ(Get("/social/graph/me?fields=first_name", "forged").status, 401);
    EXPECT_EQ(Get("/social/graph/me?fields=first_name").status, 401);
    EXPECT_EQ(SignIn("forged").value("code", 0), 401);
    EXPECT_EQ(SignIn(token).value("code", 0), 200);

    // One second past the token's lifetime, counted in hours by TokenHours. The clock is moved, so
    // the test does not wait.
    server_.Advance(SocialServer::TokenHours * 3600 + 1);
    const Reply expired = Get("/social/graph/me?fields=first_name", token);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(expired.Json()["error"].value("message", ""), "the access token has expired");
    // The game server accepted this very token above; that earlier success must not keep it valid.
    EXPECT_EQ(SignIn(token).value("code", 0), 401);
}

TEST_F(SocialNetworkTest, TheGameServerStoresTheNameAndPictureOfTheSocialAccount) {
    const std::string id = Create("Ann");
    const json reply = SignIn(Login("Ann"));
    ASSERT_EQ(reply.value("code", 0), 200) << reply;
    EXPECT_EQ(reply["result"].value("name", ""), "Ann");
    const std::string avatar = reply["result"].value("avatar", "");
    EXPECT_EQ(avatar, url_ + "/social/graph/" + id + "/picture?type=square&width=100&height=100");

    // The address answers a picture; with "&redirect=false" it says where it is.
    const Reply picture = Get(avatar.substr(url_.size()));
    EXPECT_EQ(picture.type, "image/png");
    // A PNG file starts with one non-text byte, followed by the letters "PNG" at offsets 1 to 3.
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
    const json redirect = Get(avatar.substr(url_.size()) + "&redirect=false").Json();
    EXPECT_EQ(redirect["data"].value("url", ""), avatar);
    EXPECT_EQ(redirect["data"].value("width", 0), 100);
}

TEST_F(SocialNetworkTest, PicturesDifferByNameAndFollowTheAskedSize) {
    const std::string ann = Create("Ann");
    const std::string bob = Create("Bob");
    const std::string query = "/picture?type=square&height=128&width=128";
    const Reply annPicture = Get("/social/graph/" + ann + query);
    EXPECT_NE(annPicture.body, Get("/social/graph/" + bob + query).body);
    // "me" is resolved through the token and must give the same bytes as the id, so drawing a
    // picture has to be repeatable.
    EXPECT_EQ(annPicture.body, Get("/social/graph/me" + query, Login("Ann")).body);
    // Width and height are big-endian words of the header chunk.
    const auto side = [](const std::string& png) {
        // The width fills bytes 16 to 19; its low two are enough for sizes up to 65535. The casts
        // matter: 128 is stored as 0 and 128, and a signed char would turn the latter into -128.
        return (static_cast<unsigned char>(png[18]) << 8) | static_cast<unsigned char>(png[19]);
    };
    EXPECT_EQ(side(annPicture.body), 128);
    // Two rules meet here. "-1" and "99999" fall back to the default of 50, while "4" is raised to
    // 8 and "9000" is lowered to 512.
    for (const auto& [asked, answered] : std::vector<std::pair<std::string, int>>{
             {"99999", 50}, {"-1", 50}, {"4", 8}, {"9000", 512}})
        EXPECT_EQ(side(Get("/social/graph/" + ann + "/picture?width=" + asked).body), answered)
            << asked;
    EXPECT_EQ(Get("/social/graph/nobody/picture").status, 404);
}

TEST_F(SocialNetworkTest, FriendsAreToldOnlyWhenTheyPlayAndWithThePermission) {
    const std::string ann = Create("Ann");
    const std::string bob = Create("Bob");
    const std::string cid = Create("Cid");
    const std::string token = Login("Ann");
    ASSERT_EQ(Post("/social/friends", {{"id", bob}}, token).status, 200);
    ASSERT_EQ(Post("/social/friends", {{"id", cid}}, token).status, 200);
    EXPECT_EQ(Post("/social/friends", {{"id", "nobody"}}, token).status, 404);

    // Returns the list by value, so it outlives the temporary reply it is taken from.
    const auto friendsNamed = [&](const std::string& id) {
        return Get("/social/graph/me?fields=friends.uid(" + id + ")", token)
            .Json()["friends"]["data"];
    };
    EXPECT_TRUE(friendsNamed(bob).empty());  // Bob does not play yet
    // Called for its effect alone: logging in is what makes Bob count as playing.
    Login("Bob");
    EXPECT_EQ(friendsNamed(bob), (json::array({{{"id", bob}, {"name", "Bob"}}})));
    // Each condition is tested alone: Cid is a friend who does not play, and Ann plays but is not
    // her own friend.
    EXPECT_TRUE(friendsNamed(cid).empty());
    EXPECT_TRUE(friendsNamed(ann).empty());
    EXPECT_EQ(Get("/social/graph/me/friends", token).Json()["data"].size(), 1u);

    // A second login with fewer permissions. The first token keeps working beside it, as the last
    // check gets 400 for the unknown field and not 401.
    const std::string narrow = Login("Ann", {});
    EXPECT_EQ(Get("/social/graph/me?fields=friends.uid(" + bob + ")", narrow).status, 403);
    // The missing permission closes the friends list only; signing in to the game still works.
    EXPECT_TRUE(SignIn(narrow)["result"].is_object());
    EXPECT_EQ(Get("/social/graph/me?fields=password", token).status, 400);
}

TEST_F(SocialNetworkTest, AppRequestsGoToFriendsWhoDoNotPlayAndCanBeAccepted) {
    const std::string bob = Create("Bob");
    const std::string cid = Create("Cid");
    Create("Ann");
    const std::string ann = Login("Ann");
    Post("/social/friends", {{"id", bob}}, ann);
    Post("/social/friends", {{"id", cid}}, ann);
    // Must come before the request is sent, since the filter looks at who plays at that moment.
    const std::string cidToken = Login("Cid");  // already plays

    const json sent = Post("/social/graph/apprequests",
                           {{"title", "Join"},
                            {"message", "Play!"},
                            {"data", "coin"},
                            {"filters", {"app_non_users"}}},
                           ann)
                          .Json();
    // Both are Ann's friends, but app_non_users leaves Cid out.
    EXPECT_EQ(sent["to"], json::array({bob}));
    EXPECT_TRUE(Get("/social/graph/me/apprequests", cidToken).Json()["data"].empty());
    // Cid was not invited, so the request looks to him as if it did not exist: 404, not 403.
    EXPECT_EQ(Post("/social/apprequests/" + sent.value("request", "") + "/accept", json::object(),
                   cidToken)
                  .status,
              404);

    // Bob accepts with a token of a sign-in to something else than the game.
    network().Befriend(bob, cid);
    const std::string bobToken = Login("Bob", {});
    const json invitations = Get("/social/graph/me/apprequests", bobToken).Json()["data"];
    // Stops the test here on a wrong count, because indexing an empty constant array below would
    // be undefined.
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0]["from"].value("name", ""), "Ann");
    EXPECT_EQ(invitations[0].value("data", ""), "coin");
    EXPECT_EQ(Post("/social/apprequests/" + invitations[0].value("id", "") + "/accept",
                   json::object(), bobToken)
                  .status,
              200);
    // Accepting uses the invitation up and also makes Bob a playing friend in Ann's eyes, without
    // a login of his with the default permissions.
    EXPECT_TRUE(Get("/social/graph/me/apprequests", bobToken).Json()["data"].empty());
    EXPECT_EQ(Get("/social/graph/me?fields=friends.uid(" + bob + ")", ann)
                  .Json()["friends"]["data"]
                  .size(),
              1u);
}

TEST_F(SocialNetworkTest, LinkPostsAreKeptForTheirAuthor) {
    const std::string ann = Create("Ann");
    const std::string token = Login("Ann");
    const json posted = Post("/social/graph/me/feed",
                             {{"link", "https://example.org/taptail"},
                              {"name", "I won level 3"},
                              {"description", "Get it"},
                              {"picture", "https://example.org/icon.png"}},
                             token)
                            .Json();
    EXPECT_FALSE(posted.value("id", "").empty());
    // The post was sent to "me" but must be filed under Ann's id. The assertion also guards the
    // index below.
    ASSERT_EQ(network().PostsBy(ann).size(), 1u);
    EXPECT_EQ(network().PostsBy(ann)[0].title, "I won level 3");
    // Each refusal has a single cause: a valid token without a link gives 400, a link without a
    // token gives 401.
    EXPECT_EQ(Post("/social/graph/me/feed", {{"name", "no link"}}, token).status, 400);
    EXPECT_EQ(Post("/social/graph/me/feed", {{"link", "x"}}).status, 401);
}

}  // namespace
}  // namespace taptail::testing
