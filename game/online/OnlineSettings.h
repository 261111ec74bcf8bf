#pragma once

#include <string>
#include <string_view>

namespace taptail {

// Where the game server is and the request key it wants: deployment values,
// none built in. They come from the command line (--server, --request-key)
// or from "online.json" in the data directory:
//   {"server": "http://127.0.0.1:8080", "request_key": "<the key taptail-server wrote>"}
// The command line wins field by field. Without both the game stays offline.
class OnlineSettings {
  public:
    static inline const std::string FileName = "online.json";

    std::string server;
    std::string requestKey;

    static OnlineSettings& Current();
    // Fills the fields still empty from the data directory's file; a damaged
    // file is reported and ignored.
    static void LoadDefaults();
    // Fills the fields still empty from the text of such a file; text that is
    // not a JSON object is reported, naming `source`, and ignored.
    void FillFrom(std::string_view text, const std::string& source);

    bool Complete() const { return !server.empty() && !requestKey.empty(); }
    // Why the game stays offline; empty when it need not.
    std::string MissingReason() const;
    // True when the server's host is this machine (localhost, 127.x, ::1).
    bool ServerIsLoopback() const;
    // The base address without a trailing '/', which requests add.
    std::string BaseUrl() const;
};

}  // namespace taptail
