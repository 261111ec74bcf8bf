#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace taptail {

// Numbers of the player record and of server replies may arrive as JSON
// numbers or as numeric strings. Every reader turns the value into text and
// parses a 32-bit integer, so both forms read the same.
class RecordValue {
  public:
    RecordValue() = delete;

    static std::string ToText(const nlohmann::json& value);
    // The integer, or nothing when the text is not a 32-bit integer.
    static std::optional<std::int32_t> TryParseInt32(const nlohmann::json& value);
    // The integer, or 0 with an error line naming what was being read.
    static std::int32_t ToInt32(const nlohmann::json& value, std::string_view what);
};

}  // namespace taptail
