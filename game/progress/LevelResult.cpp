/*
 * Wraps one level's result table, checking its shape on construction and its numbers only when
 * they are read. The three getters share Read(), and the JSON hooks pass the table through
 * unchanged.
 */
#include "game/progress/LevelResult.h"

#include "game/core/Settings.h"
#include "game/progress/RecordReader.h"
#include "game/progress/RecordValue.h"

namespace taptail {

LevelResult::LevelResult(std::int32_t level, std::int32_t score, std::int32_t star)
    : values_{{Settings::MapLevelKey, level},
              {Settings::MapScoreKey, score},
              {Settings::MapStarKey, star}} {}

// Parentheses matter here: braces could make nlohmann::json wrap the table in an array. The check
// looks at values_ because the parameter has been moved from.
LevelResult::LevelResult(nlohmann::json values) : values_(std::move(values)) {
    if (!values_.is_object())
        throw RecordFormatError(std::string("a level result should be an object, found ") +
                                values_.type_name());
}

std::int32_t LevelResult::level() const {
    return Read(Settings::MapLevelKey);
}
std::int32_t LevelResult::score() const {
    return Read(Settings::MapScoreKey);
}
std::int32_t LevelResult::star() const {
    return Read(Settings::MapStarKey);
}

std::int32_t LevelResult::Read(const std::string& key) const {
    const auto found = values_.find(key);
    // A missing key is passed on as JSON null, so absent and unusable values take the same path.
    return RecordValue::ToInt32(found == values_.end() ? nlohmann::json() : *found,
                                "level result \"" + key + "\"");
}

void to_json(nlohmann::json& json, const LevelResult& result) {
    json = result.values();
}

void from_json(const nlohmann::json& json, LevelResult& result) {
    result = LevelResult(json);
}

}  // namespace taptail
