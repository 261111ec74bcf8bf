/*
 * Turns an HTTP request under /social/ into calls on the shared SocialNetwork and the outcome into
 * a JSON or PNG reply. Handle wraps Route, which splits the path, parses the body and then tries
 * the routes from top to bottom. Accounts, login and pictures by id are answered first, without a
 * token; below them the token is checked once and the resulting grant serves the remaining routes.
 * No state is kept here between requests, so whatever lasts lives in network_.
 */
#include "server/SocialApi.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "server/AvatarPicture.h"
#include "server/SplitText.h"

namespace taptail::server {
namespace {

using nlohmann::json;

constexpr int kOAuthError = 190;
constexpr int kPermissionError = 200;
constexpr int kParameterError = 100;

// dump() throws on text that is not valid UTF-8; Handle turns that into a 500 reply.
SocialReply Json(int status, const json& body) {
    return SocialReply{status, "application/json", body.dump()};
}

SocialReply Error(int status, int code, const std::string& message,
                  const std::string& type = "GraphMethodException") {
    return Json(status, {{"error", {{"message", message}, {"type", type}, {"code", code}}}});
}

// "a,b.c(x,y),d" splits at the commas outside parentheses.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::string field;
    // depth counts the open parentheses, so "name,friends.uid(7,8)" gives "name" and
    // "friends.uid(7,8)": the second comma is met at depth 1 and kept.
    int depth = 0;
    for (const char c : text) {
        if (c == ',' && depth == 0) {
            // Empty pieces are dropped, so an absent fields parameter yields no fields and
            // "name,,id" yields two.
            if (!field.empty()) fields.push_back(field);
            field.clear();
            continue;
        }
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        field += c;
    }
    if (!field.empty()) fields.push_back(field);
    return fields;
}

std::string Query(const ApiRequest& request, const std::string& key) {
    const auto found = request.query.find(key);
    return found == request.query.end() ? "" : found->second;
}

// Without a space find() gives npos and substr takes the whole name: "Ann Lee" gives "Ann", and
// "Ann" stays "Ann".
std::string FirstName(const std::string& name) {
    return name.substr(0, name.find(' '));
}

// An empty body counts as an empty object. Malformed JSON does not throw here but gives a
// discarded value; that, like an array or a number, becomes null, which Route refuses.
json Body(const ApiRequest& request) {
    if (request.body.empty()) return json::object();
    json body = json::parse(request.body, nullptr, false);
    return body.is_object() ? body : json();
}

// A value of the wrong type counts as missing, so {"name": 5} reads as an empty name.
std::string Text(const json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

SocialReply SocialApi::Handle(const ApiRequest& request) {
    try {
        return Route(request);
    } catch (const std::exception&) {
        return Error(500, 1, "the social network failed", "InternalError");
    }
}

SocialReply SocialApi::Route(const ApiRequest& request) {
    // A trailing slash adds an empty last piece: "graph/me/" splits into three and matches no
    // route.
    const std::vector<std::string> path = SplitText(request.path, '/');
    // The body is checked before any route, so a malformed one is refused with 400 even where the
    // route would not read it.
    const json body = Body(request);
    if (body.is_null()) return Error(400, kParameterError, "the body is not a JSON object");
    const bool post = request.method == "POST";

    if (path.size() == 1 && path[0] == "accounts") {
        if (!post) {
            json data = json::array();
            for (const auto& account : network_.Accounts())
                data.push_back({{"id", account.id}, {"name", account.name}});
            return Json(200, {{"data", data}});
        }
        const std::optional<std::string> id =
            network_.CreateAccount(Text(body, "name"), Text(body, "password"));
        if (!id) return Error(409, kParameterError, "the name is taken or not a name");
        return Json(201, {{"id", *id}, {"name", Text(body, "name")}});
    }
    if (path.size() == 1 && path[0] == "login" && post) {
        // public_profile is granted whether asked for or not; the set drops duplicates, and
        // entries that are not strings are skipped.
        std::set<std::string> permissions{"public_profile"};
        if (const auto asked = body.find("permissions"); asked != body.end() && asked->is_array())
            for (const json& permission : *asked)
                if (permission.is_string()) permissions.insert(permission.get<std::string>());
        const auto token = network_.Login(Text(body, "name"), Text(body, "password"), permissions);
        if (!token) return Error(401, kOAuthError, "wrong name or password", "OAuthException");
        return Json(200, {{"access_token", token->accessToken},
                          {"token_type", "bearer"},
                          {"expires_in", token->expiresInSeconds},
                          {"user_id", token->userId},
                          {"permissions", permissions}});
    }
    // This must come before the token check for pictures to stay public; "me" is left out because
    // it takes a token to tell whose picture it means.
    if (path.size() == 3 && path[0] == "graph" && path[2] == "picture" && path[1] != "me")
        return Picture(path[1], request);

    // Everything else acts for the token's account.
    SocialNetwork::Grant grant;
    // A missing token is passed as an empty one, which Check answers as Unknown. It fills grant
    // only for a valid token, and the other states return here.
    switch (network_.Check(request.accessToken.value_or(""), &grant)) {
        case SocialNetwork::TokenState::Expired:
            return Error(401, kOAuthError, "the access token has expired", "OAuthException");
        case SocialNetwork::TokenState::Unknown:
            return Error(401, kOAuthError, "the access token is not valid", "OAuthException");
        case SocialNetwork::TokenState::Valid:
            break;
    }
    // me refers into grant, a copy made at the check, so it stays valid to the end of Route
    // whatever other requests change.
    const std::string& me = grant.account.id;
    if (path.size() == 1 && path[0] == "friends" && post) {
        if (!network_.Befriend(me, Text(body, "id")))
            return Error(404, kParameterError, "no such account to befriend");
        return Json(200, {{"success", true}});
    }
    if (path.size() == 3 && path[0] == "apprequests" && path[2] == "accept" && post) {
        if (!network_.Accept(path[1], me))
            return Error(404, kParameterError, "no such invitation to this account");
        return Json(200, {{"success", true}});
    }
    if (path.empty() || path[0] != "graph" || path.size() < 2)
        return Error(404, kParameterError, "no such resource: /social/" + request.path);

    // The "me" routes stand before the lookup by id further down, which would otherwise take "me"
    // for an account id.
    if (path.size() == 2 && path[1] == "me") return Me(grant, request);
    if (path.size() == 3 && path[1] == "me" && path[2] == "picture") return Picture(me, request);
    if (path.size() == 3 && path[1] == "me" && path[2] == "friends") {
        if (!grant.permissions.contains("user_friends"))
            return Error(403, kPermissionError, "the user_friends permission is needed");
        json data = json::array();
        for (const std::string& id : grant.account.friends)
            if (const auto friendAccount = network_.Find(id);
                friendAccount && friendAccount->appUser)
                data.push_back({{"id", id}, {"name", friendAccount->name}});
        return Json(200, {{"data", data}});
    }
    if (path.size() == 3 && path[1] == "me" && path[2] == "feed" && !post) {
        json data = json::array();
        for (const auto& posted : network_.PostsBy(me))
            data.push_back({{"id", posted.id},
                            {"link", posted.link},
                            {"name", posted.title},
                            {"description", posted.description},
                            {"picture", posted.picture}});
        return Json(200, {{"data", data}});
    }
    if (path.size() == 3 && path[1] == "me" && path[2] == "feed" && post) {
        const std::string link = Text(body, "link");
        if (link.empty()) return Error(400, kParameterError, "a post needs a link");
        // The empty first value is the id, which AddPost fills in; the body's "name" becomes the
        // post's title.
        const std::string id = network_.AddPost(
            {"", me, link, Text(body, "name"), Text(body, "description"), Text(body, "picture")});
        return Json(200, {{"id", id}});
    }
    if (path.size() == 2 && path[1] == "apprequests" && post) {
        const auto request = network_.SendAppRequest(me, Text(body, "title"), Text(body, "message"),
                                                     Text(body, "data"));
        return Json(200, {{"request", request.id}, {"to", request.to}});
    }
    if (path.size() == 3 && path[1] == "me" && path[2] == "apprequests") {
        json data = json::array();
        for (const auto& invitation : network_.RequestsTo(me)) {
            const auto from = network_.Find(invitation.from);
            data.push_back({{"id", invitation.id},
                            {"from", {{"id", invitation.from}, {"name", from ? from->name : ""}}},
                            {"title", invitation.title},
                            {"message", invitation.message},
                            {"data", invitation.data}});
        }
        return Json(200, {{"data", data}});
    }
    // A GET of "graph/apprequests" lands here too and is looked up as an account id.
    if (path.size() == 2 && request.method == "GET") {
        const auto account = network_.Find(path[1]);
        if (!account) return Error(404, kParameterError, "no such account");
        return Json(200, {{"id", account->id}, {"name", account->name}});
    }
    return Error(404, kParameterError, "no such resource: /social/" + request.path);
}

// The id is always in the answer and each known field adds to it; one unknown field or a missing
// permission refuses the whole request rather than leaving a gap.
SocialReply SocialApi::Me(const SocialNetwork::Grant& grant, const ApiRequest& request) {
    const SocialNetwork::Account& account = grant.account;
    json answer{{"id", account.id}};
    for (const std::string& field : Fields(Query(request, "fields"))) {
        if (field == "first_name") {
            answer["first_name"] = FirstName(account.name);
        } else if (field == "name") {
            answer["name"] = account.name;
        } else if (field.starts_with("friends")) {
            // Tested before the rest of the field's spelling, so "friendsx" gives 403 without the
            // permission and 400 with it.
            if (!grant.permissions.contains("user_friends"))
                return Error(403, kPermissionError, "the user_friends permission is needed");
            // friends.uid(ID) narrows the list to the one friend, if they
            // are a friend who uses the game.
            std::optional<std::string> only;
            // The prefix is 12 characters and the closing parenthesis one, so "friends.uid(7f)" of
            // 15 characters gives 15 - 13 = 2, the id "7f". The shortest match, "friends.uid()",
            // has 13 and gives an empty id, so the length never goes below zero.
            if (field.starts_with("friends.uid(") && field.ends_with(")"))
                only = field.substr(12, field.size() - 13);
            else if (field != "friends")
                return Error(400, kParameterError, "unknown field: " + field);
            json data = json::array();
            for (const std::string& id : account.friends) {
                if (only && id != *only) continue;
                const auto friendAccount = network_.Find(id);
                if (friendAccount && friendAccount->appUser)
                    data.push_back({{"id", id}, {"name", friendAccount->name}});
            }
            answer["friends"] = {{"data", data}};
        } else if (field != "id") {
            return Error(400, kParameterError, "unknown field: " + field);
        }
    }
    return Json(200, answer);
}

SocialReply SocialApi::Picture(const std::string& id, const ApiRequest& request) {
    const auto account = network_.Find(id);
    if (!account) return Error(404, kParameterError, "no such account");
    // A missing or unreadable side takes the other one's, or 50.
    const auto side = [&](const char* key) -> std::optional<int> {
        const std::string text = Query(request, key);
        // At most four digits are read, so stoi can neither fail nor overflow; "-5", "80px" and
        // "12345" all count as missing.
        if (text.empty() || text.size() > 4 ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return std::stoi(text);
    };
    const std::optional<int> width = side("width");
    const std::optional<int> height = side("height");
    // The picture is square, so the larger side wins: 120 by 80 gives 120, a height of 80 alone
    // gives 80, neither gives 50. The clamp below then applies the limits of AvatarPicture.
    const int asked =
        width && height ? std::max(*width, *height) : width.value_or(height.value_or(50));
    const int size = std::clamp(asked, AvatarPicture::MinSize, AvatarPicture::MaxSize);
    // Just the exact text "false" asks for the address instead of the image; the size reported is
    // the clamped one, not the one asked for.
    if (Query(request, "redirect") == "false")
        return Json(200, {{"data",
                           {{"url", network_.PictureUrl(id, size)},
                            {"width", size},
                            {"height", size},
                            {"is_silhouette", false}}}});
    return SocialReply{200, "image/png", AvatarPicture::Png(account->name, size)};
}

}  // namespace taptail::server
