#include "game/online/OnlineSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/progress/Helper.h"

namespace taptail {
namespace {

std::string HostOf(const std::string& url) {
    std::size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    const std::size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? end : end - start);
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos)
        authority = authority.substr(at + 1);
    // Handled before the cut at ':', because an IPv6 address contains colons itself: "[::1]:8080"
    // gives "::1".
    if (authority.starts_with("[")) return authority.substr(1, authority.find(']') - 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace

OnlineSettings& OnlineSettings::Current() {
    static OnlineSettings settings;
    return settings;
}

void OnlineSettings::LoadDefaults() {
    const std::string path = Helper::GetFilePath(FileName);
    std::ifstream file(path, std::ios::binary);
    if (!file) return;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Current().FillFrom(text, path);
}

void OnlineSettings::FillFrom(std::string_view text, const std::string& source) {
    const nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
    if (!values.is_object()) {
        engine::Log::Error("Ignoring " + source + ": it is not a JSON object");
        return;
    }
    auto fill = [&](std::string& field, const char* key) {
        if (field.empty() && values.contains(key) && values[key].is_string())
            field = values[key].get<std::string>();
    };
    fill(server, "server");
    fill(requestKey, "request_key");
}

// Checks in order, so with both values missing only the server is named.
std::string OnlineSettings::MissingReason() const {
    if (server.empty())
        return "no game server is set (--server URL, or \"server\" in " + FileName + ")";
    if (requestKey.empty())
        return "no request key is set for " + server +
               " (--request-key KEY, or \"request_key\" in " + FileName + ")";
    return "";
}

bool OnlineSettings::ServerIsLoopback() const {
    const std::string host = HostOf(server);
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

std::string OnlineSettings::BaseUrl() const {
    std::string url = server;
    while (url.ends_with("/")) url.pop_back();
    return url;
}

}  // namespace taptail
