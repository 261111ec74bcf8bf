#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "server/HttpFrontend.h"
#include "server/NetworkAccounts.h"
#include "server/SqlStorage.h"

namespace taptail::testing {

// The game server with its social network, in this process on a free
// loopback port, over a fresh SQLite database, with a clock that tests move
// and leaderboard pages of `pageSize` rows.
class SocialServer {
  public:
    explicit SocialServer(std::int32_t pageSize = 20) {
        char pattern[] = "/tmp/taptail-social-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a data directory");
        directory_ = pattern;
        storage_ = server::OpenStorage((directory_ / "taptail.sqlite").string());
        server::ServerConfig config;
        config.clock = [this] { return now_.load(); };
        config.pageSize = pageSize;
        server_ = std::make_unique<server::GameServer>(*storage_, accounts_, config);
        http_ = std::make_unique<server::HttpFrontend>(*server_, false, &api_);
        port_ = http_->Bind("127.0.0.1", 0);
        if (port_ <= 0) throw std::runtime_error("cannot listen on loopback");
        network_.SetPublicUrl(url());
        thread_ = std::thread([this] { http_->Listen(); });
        // A stop that comes before the server runs is lost, and the join
        // would wait for ever: a test that never calls the server ends fast.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!http_->IsRunning() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SocialServer() {
        http_->Stop();
        thread_.join();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    SocialServer(const SocialServer&) = delete;
    SocialServer& operator=(const SocialServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    const std::string& key() const { return server_->requestKey(); }
    server::SocialNetwork& network() { return network_; }
    // The clock counts microseconds: Advance(60) adds 60,000,000. now_ is atomic because the
    // server thread may read it meanwhile.
    void Advance(std::int64_t seconds) { now_ += seconds * 1'000'000; }

    static constexpr std::int64_t TokenHours = 1;
    // An account whose password is "pw-" and the name; answers its id.
    std::string CreateAccount(const std::string& name) {
        // An empty id means the account was not created.
        return network_.CreateAccount(name, "pw-" + name).value_or("");
    }

  private:
    // The order of these members matters: they are destroyed in reverse, so http_ goes before
    // server_, and server_ before storage_ and accounts_.
    std::atomic<std::int64_t> now_{1'000'000'000'000};
    std::filesystem::path directory_;
    server::SocialNetwork network_{
        server::SocialConfig{TokenHours * 3600, [this] { return now_.load(); }}};
    server::SocialApi api_{network_};
    server::NetworkAccounts accounts_{network_};
    std::unique_ptr<server::Storage> storage_;
    std::unique_ptr<server::GameServer> server_;
    std::unique_ptr<server::HttpFrontend> http_;
    std::thread thread_;
    int port_ = 0;
};

// Listed as a fixture's first base, the server starts before the client
// fixture and stops after it, so the client's connections close first.
struct WithSocialServer {
    explicit WithSocialServer(std::int32_t pageSize = 20) : server_(pageSize) {}
    SocialServer server_;
};

}  // namespace taptail::testing
