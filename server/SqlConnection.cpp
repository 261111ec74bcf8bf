/*
 * Turns the text values of a result row into integers and strings, throwing StorageError where a
 * column does not fit.
 */
#include "server/SqlConnection.h"

#include <charconv>

#include "server/Storage.h"

namespace taptail::server {

std::int64_t SqlRow::Int(std::size_t column) const {
    const std::string& text = Text(column);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" parses as 12 but stops early, and so is refused.
    if (error != std::errc() || end != text.data() + text.size())
        throw StorageError("not an integer column: " + text);
    return value;
}

const std::string& SqlRow::Text(std::size_t column) const {
    const std::optional<std::string>& value = values_.at(column);
    if (!value) throw StorageError("unexpected NULL column");
    return *value;
}

}  // namespace taptail::server
