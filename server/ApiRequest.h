#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace taptail::server {

// One call as the handler sees it, apart from any HTTP library.
struct ApiRequest {
    std::string method;
    // Without the leading '/' and without the query: "leaderboard/global/scores/3".
    std::string path;
    std::map<std::string, std::string> query;
    std::optional<std::string> requestToken;
    std::optional<std::string> accessToken;
    std::string body;
};

struct ApiReply {
    int status = 200;
    nlohmann::json body;
};

}  // namespace taptail::server
