/*
 * Checks the tolerant integer reading: whole numbers and numeric strings give a value, and other
 * input gives nullopt or a logged zero.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/progress/RecordValue.h"

namespace taptail {
namespace {

TEST(ProgressRecordValue, NumbersAndNumericStringsReadAlike) {
    // 2147483647 still fits, while 2147483648 gives nullopt instead of wrapping to a negative
    // number. 5.0 is accepted because it is whole, 2.5 is not.
    const struct {
        nlohmann::json value;
        std::optional<std::int32_t> parsed;
    } cases[] = {
        {500, 500},
        {"500", 500},
        {-7, -7},
        {" 12 ", 12},
        {"+3", 3},
        {5.0, 5},
        {2147483647, 2147483647},
        {"-2147483648", INT32_MIN},
        {2147483648LL, std::nullopt},
        {"12abc", std::nullopt},
        {"+-3", std::nullopt},
        {"", std::nullopt},
        {2.5, std::nullopt},
        {true, std::nullopt},
        {nullptr, std::nullopt},
        {nlohmann::json::array({1}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordValue::TryParseInt32(c.value), c.parsed) << c.value.dump();
}

TEST(ProgressRecordValue, UnreadableValueCountsAsZeroWithAnErrorLine) {
    engine::LogCapture log;
    // The error names the field and the type found, but not the text itself.
    EXPECT_EQ(RecordValue::ToInt32("many", "score"), 0);
    EXPECT_TRUE(log.ContainsError("Cannot read score as an integer (found string)"));
    EXPECT_FALSE(log.ContainsError("many"));
}

}  // namespace
}  // namespace taptail
