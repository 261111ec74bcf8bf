#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/ServerConfig.h"
#include "server/Storage.h"

namespace taptail::server {

// A field that is missing, of the wrong type or out of range.
struct InvalidRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "levels" that is not a list of level records at all: the call still
// succeeds, but none of its level data is taken.
struct LevelsNotTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a call's JSON body against the server's ceilings. Numbers must be
// JSON integers; a numeric string is refused like any other wrong type.
class RequestBody {
  public:
    // Throws InvalidRequest unless the text is a JSON object; an empty body
    // reads as an empty object.
    RequestBody(const std::string& text, const ServerConfig& config);

    std::string Text(const std::string& key) const;
    std::int32_t Count(const std::string& key, std::int32_t ceiling) const;
    PlayerStats Stats() const;
    PlayerCounters Counters() const;
    // Absent "levels" answers nothing; see LevelsNotTaken.
    std::optional<std::vector<LevelRecord>> Levels() const;

  private:
    static std::int32_t Bounded(const nlohmann::json& value, const std::string& what,
                                std::int32_t low, std::int32_t high);

    nlohmann::json body_;
    const ServerConfig& config_;
};

}  // namespace taptail::server
