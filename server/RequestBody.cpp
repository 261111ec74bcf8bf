/*
 * Turns the JSON text of a call into checked values, or throws. The constructor settles that the
 * body is an object, and the readers then look fields up in it by name. Numbers go through
 * Bounded, which compares them with limits from the configuration. The configuration is held by
 * reference, so it must outlive the body.
 */
#include "server/RequestBody.h"

namespace taptail::server {

RequestBody::RequestBody(const std::string& text, const ServerConfig& config) : config_(config) {
    if (text.empty()) {
        body_ = nlohmann::json::object();
        return;
    }
    // With exceptions off, bad JSON yields a discarded value, which is no object and so fails the
    // next test.
    body_ = nlohmann::json::parse(text, nullptr, false);
    if (!body_.is_object()) throw InvalidRequest("the body is not a JSON object");
}

std::string RequestBody::Text(const std::string& key) const {
    const auto found = body_.find(key);
    if (found == body_.end() || !found->is_string())
        throw InvalidRequest("\"" + key + "\" must be a string");
    return found->get<std::string>();
}

std::int32_t RequestBody::Bounded(const nlohmann::json& value, const std::string& what,
                                  std::int32_t low, std::int32_t high) {
    const std::string range =
        " must be an integer from " + std::to_string(low) + " to " + std::to_string(high);
    // This refuses 3.0 as well as "3": the parser keeps a number with a fraction part as floating
    // point.
    if (!value.is_number_integer()) throw InvalidRequest(what + range);
    // Beyond int64 is beyond every ceiling.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high))
        throw InvalidRequest(what + range);
    const std::int64_t number = value.get<std::int64_t>();
    if (number < low || number > high) throw InvalidRequest(what + range);
    // Both limits are 32-bit, so a number that got this far fits.
    return static_cast<std::int32_t>(number);
}

std::int32_t RequestBody::Count(const std::string& key, std::int32_t ceiling) const {
    const auto found = body_.find(key);
    if (found == body_.end()) throw InvalidRequest("\"" + key + "\" is missing");
    return Bounded(*found, "\"" + key + "\"", 0, ceiling);
}

PlayerStats RequestBody::Stats() const {
    // Values are matched by position, so the order must follow the struct. They are read left to
    // right, and the first bad one is reported.
    return {Count("num_energies", config_.maxEnergy), Count("num_scoins", config_.maxCount),
            Count("num_scoins_earn", config_.maxCount), Count("num_scoins_used", config_.maxCount)};
}

PlayerCounters RequestBody::Counters() const {
    return {Count("food", config_.maxCount), Count("reverse_food", config_.maxCount),
            Count("shield", config_.maxCount), Count("died", config_.maxCount)};
}

// The exception depends on what is wrong. A value that is no list, or an entry that is no object,
// throws LevelsNotTaken; a record with a missing or out-of-range field throws InvalidRequest.
// Either way no partial list comes back, while an empty list is returned as one.
std::optional<std::vector<LevelRecord>> RequestBody::Levels() const {
    const auto found = body_.find("levels");
    if (found == body_.end()) return std::nullopt;
    if (!found->is_array()) throw LevelsNotTaken("\"levels\" is not a list");
    std::vector<LevelRecord> levels;
    for (const nlohmann::json& record : *found) {
        if (!record.is_object()) throw LevelsNotTaken("\"levels\" holds something not a record");
        auto field = [&](const char* key, std::int32_t low, std::int32_t high) {
            const auto value = record.find(key);
            if (value == record.end())
                throw InvalidRequest(std::string("a level record has no \"") + key + "\"");
            return Bounded(*value, std::string("a level record's \"") + key + "\"", low, high);
        };
        levels.push_back({field("level_id", 1, config_.maxLevel),
                          field("score", 0, config_.maxLevelScore),
                          field("star", 0, config_.maxStars)});
    }
    return levels;
}

}  // namespace taptail::server
