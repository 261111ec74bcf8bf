#include "game/online/NetworkSocialSdk.h"

#include <memory>

#include "engine/log/Log.h"

namespace taptail {
namespace {

// The hex escape ends at 'P', which is no hex digit, so this is four bytes: 0x89, 'P', 'N', 'G'.
const std::string kPngSignature = "\x89PNG";
constexpr long kUnauthorized = 401;

// Gives "busy" for {"error": {"message": "busy"}} and the stock sentence when the error object has
// no message. Anything else, a discarded parse result included, gives "", and then only the HTTP
// status can mark the call as failed.
std::string ErrorOf(const nlohmann::json& body) {
    if (body.is_object() && body.contains("error") && body["error"].is_object())
        return body["error"].value("message", "the social network refused the call");
    return "";
}

}  // namespace

NetworkSocialSdk::NetworkSocialSdk(std::string socialUrl, LoginDialog dialog)
    : url_(std::move(socialUrl)), dialog_(std::move(dialog)) {}

// Ready at the next frame, as an SDK that initialises in the background.
void NetworkSocialSdk::Init(std::function<void(bool)> done) {
    if (initialized_) {
        if (done) done(true);
        return;
    }
    // An empty callback is queued too, because Update sets initialized_ only when the queue holds
    // something.
    initWaiting_.push_back(std::move(done));
}

void NetworkSocialSdk::Update() {
    if (!initWaiting_.empty()) {
        initialized_ = true;
        // The queue is emptied before the callbacks run. As initialized_ is already true, a
        // callback that calls Init again is answered at once and queues nothing.
        std::vector<std::function<void(bool)>> waiting;
        waiting.swap(initWaiting_);
        for (auto& done : waiting)
            if (done) done(true);
    }
    transport_.Poll();
}

// Forgets the sign-in locally; no request is sent. IsLoggedIn turns false with the token.
void NetworkSocialSdk::LogOut() {
    token_.clear();
    userId_.clear();
}

void NetworkSocialSdk::LogIn(const std::vector<std::string>& readPermissions,
                             std::function<void(const LoginResult&)> done) {
    // The login answers once: signed in, or the dialog gave up.
    auto answered = std::make_shared<bool>(false);
    const auto finish = [done, answered](bool loggedIn, const std::string& error) {
        if (*answered) return;
        *answered = true;
        if (!loggedIn) engine::Log::Info("Social login failed: " + error);
        if (done) done({loggedIn, error});
    };
    if (!dialog_) {
        finish(false, "there is no sign-in dialog");
        return;
    }
    dialog_([this, readPermissions, finish](const std::optional<Credentials>& credentials,
                                            Verdict verdict) {
        if (!credentials) {
            finish(false, "the sign-in was cancelled");
            return;
        }
        const nlohmann::json body{{"name", credentials->name},
                                  {"password", credentials->password},
                                  {"permissions", readPermissions}};
        Call("POST", "login", body, [this, finish, verdict](const Answer& answer) {
            if (!answer.error.empty() || !answer.body.is_object() ||
                !answer.body.value("access_token", "").size()) {
                const std::string error = answer.error.empty() ? "no access token" : answer.error;
                if (!verdict) {
                    finish(false, error);
                    return;
                }
                engine::Log::Info("Social login refused: " + error);
                verdict(error);
                return;
            }
            token_ = answer.body.value("access_token", "");
            userId_ = answer.body.value("user_id", "");
            if (verdict) verdict("");
            finish(true, "");
        });
    });
}

void NetworkSocialSdk::ListAccounts(std::function<void(const std::vector<std::string>&)> done) {
    Call("GET", "accounts", std::nullopt, [done](const Answer& answer) {
        std::vector<std::string> names;
        if (answer.error.empty() && answer.body.is_object() && answer.body.contains("data") &&
            answer.body["data"].is_array())
            for (const nlohmann::json& account : answer.body["data"])
                if (account.is_object()) names.push_back(account.value("name", ""));
        std::erase(names, "");
        if (done) done(names);
    });
}

void NetworkSocialSdk::GraphGet(const std::string& query,
                                std::function<void(const GraphResult&)> done) {
    // Drops one leading '/', since "graph/" brings its own: "/me" and "me" both become "graph/me".
    const std::string resource = "graph/" + query.substr(query.starts_with("/") ? 1 : 0);
    Call("GET", resource, std::nullopt, [done](const Answer& answer) {
        if (!done) return;
        GraphResult result;
        result.error = answer.error;
        // A picture comes back as raw bytes and anything else as JSON. On failure only `error` is
        // filled.
        if (answer.error.empty() && answer.raw.starts_with(kPngSignature))
            result.picture = answer.raw;
        else if (answer.error.empty())
            result.table = answer.body;
        done(result);
    });
}

void NetworkSocialSdk::ShareLink(const LinkShare& share,
                                 std::function<void(const ShareResult&)> done) {
    const nlohmann::json body{{"link", share.contentUrl},
                              {"name", share.title},
                              {"description", share.description},
                              {"picture", share.imageUrl}};
    Call("POST", "graph/me/feed", body, [done](const Answer& answer) {
        if (done) done({answer.error.empty(), answer.error});
    });
}

void NetworkSocialSdk::SendAppRequest(const AppRequest& request,
                                      std::function<void(const RequestResult&)> done) {
    const nlohmann::json body{{"message", request.message},
                              {"filters", request.filters},
                              {"data", request.data},
                              {"title", request.title}};
    Call("POST", "graph/apprequests", body, [done](const Answer& answer) {
        // A failed call passes an empty object, so the receiver never gets the network's error
        // body as a result.
        if (done)
            done({answer.error, answer.error.empty() ? answer.body : nlohmann::json::object()});
    });
}

// Runs `done` without testing it, so callers must pass a real function; those here wrap the
// player's optional callback in a lambda that does the test.
void NetworkSocialSdk::Call(const std::string& method, const std::string& resource,
                            const std::optional<nlohmann::json>& body,
                            std::function<void(const Answer&)> done) {
    HttpCall call{method, url_ + "/" + resource, {}, ""};
    if (!token_.empty()) call.headers.push_back("Authorization: Bearer " + token_);
    if (body) {
        call.headers.push_back("Content-Type: application/json");
        call.body = body->dump();
    }
    // Kept to compare when the reply comes. If a call sent with token A is refused after a new
    // sign-in stored token B, the two differ and B stays.
    const std::string sentWith = token_;
    transport_.Send(call, [this, done, sentWith](const HttpOutcome& outcome) {
        Answer answer;
        if (!outcome.responded) {
            answer.error = "the social network cannot be reached: " + outcome.error;
            done(answer);
            return;
        }
        answer.raw = outcome.body;
        // A PNG is not JSON, so `body` stays null for it. With exceptions turned off, malformed
        // text gives a discarded value instead of a throw.
        if (!outcome.body.starts_with(kPngSignature))
            answer.body = nlohmann::json::parse(outcome.body, nullptr, false);
        // The network's own message wins over the status text, and an error object fails the call
        // even under status 200. A 500 without one reads "the social network answered 500".
        answer.error = ErrorOf(answer.body);
        if (answer.error.empty() && outcome.status != 200)
            answer.error = "the social network answered " + std::to_string(outcome.status);
        // A token the network no longer takes ends the sign-in.
        if (outcome.status == kUnauthorized && !sentWith.empty() && sentWith == token_) {
            engine::Log::Info("Social sign-in ended: " + answer.error);
            LogOut();
        }
        // Comes after the sign-out, so the callback sees the player as already signed out.
        done(answer);
    });
}

}  // namespace taptail
