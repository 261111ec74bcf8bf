/*
 * Reduces a JSON value to text and parses that text, so 7, 7.0 and "7" give the same integer. A
 * failed parse travels back from TryParseInt32 as an empty optional, which ToInt32 turns into 0
 * and an error line.
 */
#include "game/progress/RecordValue.h"

#include <charconv>
#include <cmath>

#include "engine/log/Log.h"

namespace taptail {

std::string RecordValue::ToText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    // A whole float prints without its fraction, as a number's text would.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The 1e18 bound keeps the cast within long long. 5.0 becomes "5", while 2.5 falls through
        // to dump and is later refused as an integer.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e18)
            return std::to_string(static_cast<long long>(number));
    }
    return value.dump();
}

std::optional<std::int32_t> RecordValue::TryParseInt32(const nlohmann::json& value) {
    const std::string text = ToText(value);
    std::string_view digits = text;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!digits.empty() && blank(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && blank(digits.back())) digits.remove_suffix(1);
    // from_chars accepts a minus but no plus, so one plus is dropped: "+7" reads as 7. "+-7" keeps
    // its plus and is refused instead of passing as -7.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // The number must use up the whole text: "12a" stops early, 2147483648 is out of range, and
    // null arrives here as empty text.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return parsed;
}

std::int32_t RecordValue::ToInt32(const nlohmann::json& value, std::string_view what) {
    if (const auto parsed = TryParseInt32(value)) return *parsed;
    // The type only: saved and received values stay out of the log.
    engine::Log::Error("Cannot read " + std::string(what) + " as an integer (found " +
                       value.type_name() + ")");
    return 0;
}

}  // namespace taptail
