#pragma once

#include <memory>
#include <string>

#include "server/GameServer.h"
#include "server/SocialApi.h"

namespace httplib {
class Server;
}

namespace taptail::server {

// Serves a GameServer over HTTP. Bodies over MaxBodyBytes are refused with
// 413. The access log names method, path and status only: headers and
// bodies, where the tokens travel, are never printed.
class HttpFrontend {
  public:
    static constexpr std::size_t MaxBodyBytes = 64 * 1024;

    // With a social network, its calls are served under /social/.
    HttpFrontend(GameServer& server, bool log, SocialApi* social = nullptr);
    ~HttpFrontend();
    HttpFrontend(const HttpFrontend&) = delete;
    HttpFrontend& operator=(const HttpFrontend&) = delete;

    // Binds; port 0 takes a free one. Answers the port, or -1 on failure.
    int Bind(const std::string& address, int port);
    // Serves until Stop(); call from one thread.
    bool Listen();
    void Stop();
    bool IsRunning() const;

  private:
    GameServer& server_;
    SocialApi* social_;
    std::unique_ptr<httplib::Server> http_;
};

}  // namespace taptail::server
