#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace taptail {

// One HTTP exchange as the REST endpoint asks for it.
struct HttpCall {
    std::string method;
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;                  // sent when not empty
};

// How it ended: `responded` false when no HTTP response arrived at all
// (refused, unresolvable, timed out); then `error` says why.
struct HttpOutcome {
    bool responded = false;
    long status = 0;
    std::string body;
    std::string error;
};

// HTTP over libcurl's multi interface, without threads: Poll() advances
// every transfer as far as it can without waiting and runs the completions
// of those that ended, so the owner calls it once per frame and a slow
// server never holds a frame up.
class CurlTransport {
  public:
    using Completion = std::function<void(const HttpOutcome&)>;

    static constexpr long ConnectTimeoutMs = 3000;
    static constexpr long TotalTimeoutMs = 10000;

    CurlTransport();
    ~CurlTransport();
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    // For calls sent from now on; tests shorten them.
    void SetTimeouts(long connectMs, long totalMs) {
        connectTimeoutMs_ = connectMs;
        totalTimeoutMs_ = totalMs;
    }
    void Send(const HttpCall& call, Completion completion);
    // Completions may send new calls; those start at the next Poll.
    void Poll();
    // Blocks up to `seconds` for what is in flight (only when quitting).
    void Drain(double seconds);
    std::size_t pending() const { return transfers_.size(); }

  private:
    struct Transfer;

    void* multi_ = nullptr;  // made by the first Send
    long connectTimeoutMs_ = ConnectTimeoutMs;
    long totalTimeoutMs_ = TotalTimeoutMs;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace taptail
