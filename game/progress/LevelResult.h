#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace taptail {

// One finished level: the table {"level_id", "score", "star"}. The values are
// kept exactly as they were written (integers locally, whatever the server
// sent after a login) and read through RecordValue, so both kinds read alike.
class LevelResult {
  public:
    LevelResult() : values_(nlohmann::json::object()) {}
    LevelResult(std::int32_t level, std::int32_t score, std::int32_t star);
    // Takes a table as it came; throws RecordFormatError unless it is an object.
    explicit LevelResult(nlohmann::json values);

    // 0, with an error line, for a value that is missing or not an integer.
    std::int32_t level() const;
    std::int32_t score() const;
    std::int32_t star() const;

    const nlohmann::json& values() const { return values_; }
    bool operator==(const LevelResult&) const = default;

  private:
    std::int32_t Read(const std::string& key) const;

    nlohmann::json values_;
};

void to_json(nlohmann::json& json, const LevelResult& result);
void from_json(const nlohmann::json& json, LevelResult& result);

}  // namespace taptail
