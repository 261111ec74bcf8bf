#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace taptail::testing {

// A small HTTP server on a free loopback port with canned handlers, that
// records every request it gets. Handlers run on the server's threads.
class FaultServer {
  public:
    struct Seen {
        std::string method;
        std::string path;  // with the query
        std::map<std::string, std::string> headers;
        std::string body;
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Every method on paths matching the pattern (a regular expression);
    // a later handler for the same pattern replaces the earlier one.
    FaultServer& On(const std::string& pattern, Handler handler) {
        std::lock_guard lock(mutex_);
        for (auto& [known, existing] : handlers_)
            if (known == pattern) {
                existing = std::move(handler);
                return *this;
            }
        handlers_.emplace_back(pattern, std::move(handler));
        return *this;
    }

    // Replies with this status and body, as JSON.
    static Handler Reply(int status, std::string body) {
        return [status, body](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        };
    }

    void Start() {
        const auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
            Handler handler;
            {
                std::lock_guard lock(mutex_);
                Seen seen{request.method, request.target, {}, request.body};
                for (const auto& [name, value] : request.headers) seen.headers[name] = value;
                seen_.push_back(std::move(seen));
                for (const auto& [pattern, candidate] : handlers_)
                    if (std::regex_match(request.path, std::regex(pattern))) {
                        handler = candidate;
                        break;
                    }
            }
            if (handler)
                handler(request, response);
            else
                response.status = 404;
        };
        server_.Get(".*", dispatch);
        server_.Post(".*", dispatch);
        server_.Delete(".*", dispatch);
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound already: connections wait in the backlog until it listens.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the loop runs would be lost, and the join would hang.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~FaultServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::size_t CountOf(const std::string& path) const {
        std::size_t count = 0;
        for (const Seen& request : seen()) count += request.path == path;
        return count;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
    std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace taptail::testing
