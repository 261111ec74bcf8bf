/*
 * Reads typed fields from a JSON object, strict about types but tolerant of absence. A missing key
 * leaves the target as the caller set it, so defaults survive; a value of the wrong type, null
 * included, throws RecordFormatError. Each Read() checks before it assigns, so a throw leaves that
 * target unchanged, though fields read earlier keep their new values.
 */
#include "game/progress/RecordReader.h"

#include <limits>

namespace taptail {

RecordReader::RecordReader(const nlohmann::json& object) : object_(object) {
    if (!object_.is_object())
        throw RecordFormatError(std::string("expected an object, found ") + object_.type_name());
}

RecordFormatError RecordReader::WrongType(const char* key, const char* expected,
                                          const nlohmann::json& value) {
    // The type only: the value may be part of a credential.
    return RecordFormatError(std::string("field \"") + key + "\" should be " + expected +
                             ", found " + value.type_name());
}

const nlohmann::json* RecordReader::Find(const char* key) const {
    const auto found = object_.find(key);
    // The pointer refers into object_ and is not a copy; null means the key is absent.
    return found == object_.end() ? nullptr : &*found;
}

std::int32_t RecordReader::ToInt32(const char* key, const nlohmann::json& value) {
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    // The parser stores non-negative integers as unsigned, so they are tested here and negative
    // ones below. 2147483647 passes, while 2147483648 falls through to the throw.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::uint64_t{max})
        return static_cast<std::int32_t>(value.get<std::uint64_t>());
    // is_number_integer() is also true for unsigned values. Without the exclusion a huge one could
    // wrap to a negative number on conversion and pass the range test. A fraction such as 3.0
    // matches neither branch and is rejected.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto number = value.get<std::int64_t>();
        if (number >= min && number <= max) return static_cast<std::int32_t>(number);
    }
    throw WrongType(key, "a 32-bit integer", value);
}

void RecordReader::Read(const char* key, bool& target) const {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    if (!value->is_boolean()) throw WrongType(key, "a flag", *value);
    target = value->get<bool>();
}

void RecordReader::Read(const char* key, std::int32_t& target) const {
    if (const nlohmann::json* value = Find(key)) target = ToInt32(key, *value);
}

void RecordReader::Read(const char* key, double& target) const {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    // Integers count as numbers too, so 5 is read as 5.0.
    if (!value->is_number()) throw WrongType(key, "a number", *value);
    target = value->get<double>();
}

void RecordReader::Read(const char* key, std::string& target) const {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    if (!value->is_string()) throw WrongType(key, "a string", *value);
    target = value->get<std::string>();
}

void RecordReader::Read(const char* key, std::vector<std::int32_t>& target) const {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    if (!value->is_array()) throw WrongType(key, "a list", *value);
    // Filled aside and moved in at the end: for [1, "x"] the second item throws and target keeps
    // its old contents. An empty list does replace them.
    std::vector<std::int32_t> items;
    items.reserve(value->size());
    for (const auto& item : *value) items.push_back(ToInt32(key, item));
    target = std::move(items);
}

}  // namespace taptail
