/*
 * Sends the game server's REST calls. A RestRequest gathers the resource and the bearer choice,
 * and its Get, Post or Delete passes them to RestEndpoint::Send, which adds the headers and hands
 * the call to the transport. When the outcome arrives, the error handler is asked first about an
 * error, and the completion runs unless the handler took it.
 */
#include "game/online/RestEndpoint.h"

#include <regex>

#include "engine/log/Log.h"

namespace taptail {
namespace {

engine::Ref<RestEndpoint>& Registered() {
    static engine::Ref<RestEndpoint> endpoint;
    return endpoint;
}

}  // namespace

void RestRequest::Get(Completion completion) {
    Send("GET", std::nullopt, std::move(completion));
}

void RestRequest::Post(const std::optional<nlohmann::json>& parameters, Completion completion) {
    Send("POST", parameters, std::move(completion));
}

void RestRequest::Delete(const std::optional<nlohmann::json>& parameters, Completion completion) {
    Send("DELETE", parameters, std::move(completion));
}

void RestRequest::Send(const std::string& method, const std::optional<nlohmann::json>& parameters,
                       Completion completion) {
    endpoint_.Send(method, resource_, bearer_, parameters, std::move(completion));
}

RestEndpoint* RestEndpoint::Instance() {
    return Registered().Get();
}

void RestEndpoint::Awake() {
    Registered() = this;
}

// Null is allowed and means that errors go straight to the completion. A non-null object of the
// wrong kind blocks every Send until a later call here corrects it.
void RestEndpoint::SetErrorHandler(engine::Behaviour* handler) {
    errorHandlerObject_ = handler;
    errorHandler_ = dynamic_cast<IErrorHandler*>(handler);
    misconfigured_ = handler && !errorHandler_;
    if (misconfigured_) engine::Log::Error("Wrong ErrorHandler, it should implement IErrorHandler");
}

RestEndpoint& RestEndpoint::ConfigBearerAuth(std::string token) {
    accessToken = std::move(token);
    return *this;
}

std::string RestEndpoint::HideTokens(const std::string& reply) {
    // The `\\.` branch steps over escaped characters, so a \" inside the value does not end the
    // match early. $1 keeps the key and its spacing: {"access_token": "abc"} becomes
    // {"access_token": "(hidden)"}.
    static const std::regex token(R"re(("access_token"\s*:\s*)"(?:[^"\\]|\\.)*")re");
    return std::regex_replace(reply, token, "$1\"(hidden)\"");
}

void RestEndpoint::Send(const std::string& method, const std::string& resource, bool bearer,
                        const std::optional<nlohmann::json>& parameters,
                        RestRequest::Completion completion) {
    if (misconfigured_) {
        engine::Log::Error("No request to " + resource + ": the endpoint's error handler is wrong");
        // The completion is not run in this case, so a caller waiting for it hears nothing.
        return;
    }
    HttpCall call;
    call.method = method;
    call.url = baseUrl + "/" + resource;
    call.headers = {"Request-Token: " + requestKey, "Content-Type: application/json"};
    // The token is copied into the call now; a later ConfigBearerAuth affects only later calls.
    if (bearer) call.headers.push_back("Access-Token: " + accessToken);
    // A name from outside may hold bytes that are not UTF-8: replace, never throw.
    if (parameters)
        call.body = parameters->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The reply may come after the endpoint is gone. The Ref then gives null, and neither the
    // handler nor the completion runs.
    engine::Ref<RestEndpoint> self(this);
    transport_.Send(call, [self, method, resource,
                           completion = std::move(completion)](const HttpOutcome& outcome) {
        RestEndpoint* endpoint = self.Get();
        if (!endpoint) return;
        if (outcome.responded) engine::Log::Info("Response Text: " + HideTokens(outcome.body));
        RestResponse response = RestResponse::FromOutcome(outcome);
        response.Method = method;
        response.ResourcePath = resource;
        // A reply of an unsupported JSON type has HasError set but no Error. It skips the handler,
        // so completions must test HasError before they use Error.
        if (response.Error) {
            // errorHandler_ is a plain pointer into the handler object, so the Ref to that object
            // decides whether it may still be used.
            IErrorHandler* handler =
                endpoint->errorHandlerObject_ ? endpoint->errorHandler_ : nullptr;
            if (handler && handler->onRestError(*response.Error)) return;
        }
        if (completion) completion(response);
    });
}

}  // namespace taptail
