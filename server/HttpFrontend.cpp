#include "server/HttpFrontend.h"

#include <httplib.h>

#include <iostream>

namespace taptail::server {
namespace {

std::optional<std::string> Header(const httplib::Request& request, const char* name) {
    if (!request.has_header(name)) return std::nullopt;
    return request.get_header_value(name);
}

void Send(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    // Echoed paths may hold bytes that are not UTF-8: replace, never throw.
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                         "application/json");
}

// The social network's token: "Authorization: Bearer TOKEN".
std::optional<std::string> BearerToken(const httplib::Request& request) {
    const std::optional<std::string> header = Header(request, "Authorization");
    const std::string prefix = "Bearer ";
    if (!header || !header->starts_with(prefix)) return std::nullopt;
    return header->substr(prefix.size());
}

}  // namespace

HttpFrontend::HttpFrontend(GameServer& server, bool log, SocialApi* social)
    : server_(server), social_(social), http_(std::make_unique<httplib::Server>()) {
    http_->set_payload_max_length(MaxBodyBytes);
    // Replies go out in more than one write: without this, Nagle and
    // delayed acknowledgements hold each one back for tens of ms.
    http_->set_tcp_nodelay(true);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        ApiRequest call;
        call.method = request.method;
        call.path = request.path.substr(request.path.empty() ? 0 : 1);
        for (const auto& [key, value] : request.params) call.query.emplace(key, value);
        call.body = request.body;
        const std::string socialPrefix = "social/";
        if (social_ && call.path.starts_with(socialPrefix)) {
            call.path = call.path.substr(socialPrefix.size());
            call.accessToken = BearerToken(request);
            const SocialReply reply = social_->Handle(call);
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
            return;
        }
        call.requestToken = Header(request, "Request-Token");
        call.accessToken = Header(request, "Access-Token");
        const ApiReply reply = server_.Handle(call);
        Send(response, reply.status, reply.body);
    };
    const std::string any = R"(/.*)";
    http_->Get(any, handle);
    http_->Post(any, handle);
    http_->Put(any, handle);
    http_->Delete(any, handle);
    http_->Patch(any, handle);
    // httplib's own refusals (a body too large, a bad request line) answer
    // JSON too, so that the client can read every reply alike.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return;
        const std::string message =
            response.status == 413 ? "the request body is too large" : "the request was refused";
        Send(response, response.status, {{"code", response.status}, {"message", message}});
    });
    if (log)
        http_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
            std::cout << request.method << ' ' << request.path << ' ' << response.status << '\n';
        });
}

HttpFrontend::~HttpFrontend() = default;

int HttpFrontend::Bind(const std::string& address, int port) {
    if (port == 0) return http_->bind_to_any_port(address);
    return http_->bind_to_port(address, port) ? port : -1;
}

bool HttpFrontend::Listen() {
    return http_->listen_after_bind();
}

void HttpFrontend::Stop() {
    http_->stop();
}

bool HttpFrontend::IsRunning() const {
    return http_->is_running();
}

}  // namespace taptail::server
