#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextWrap.h"

namespace {

// One unit per byte, so widths read as character counts.
float Bytes(std::string_view text) {
    return static_cast<float>(text.size());
}

TEST(TextWrap, BreaksAtSpacesAndLineBreaksToFitTheWidth) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 10, {""}},
        {"fits in one", 11, {"fits in one"}},
        {"fits in one", 10, {"fits in", "one"}},
        {"a bb ccc dddd", 6, {"a bb", "ccc", "dddd"}},
        // A word wider than the line keeps a line of its own, uncut.
        {"tiny enormousword end", 6, {"tiny", "enormousword", "end"}},
        {"first\nsecond line", 20, {"first", "second line"}},
        {"one\n\nthree", 20, {"one", "", "three"}},
        {"  spaced   out  ", 20, {"spaced out"}},
        {"spaced   out", 7, {"spaced", "out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.width));
        EXPECT_EQ(engine::TextWrap::Lines(c.text, c.width, Bytes), c.lines);
    }
}

}  // namespace
