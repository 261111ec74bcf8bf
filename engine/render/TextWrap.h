#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Breaks a text into lines no wider than a width: always at "\n", and at
// spaces where the next word would not fit. A word wider than the width
// keeps a line of its own rather than being cut. Runs of spaces count as
// one and spaces at a line's ends are dropped; an empty paragraph is an
// empty line.
class TextWrap {
  public:
    // The drawn width of a piece of text, in the same unit as maxWidth.
    using Measure = std::function<float(std::string_view)>;

    TextWrap() = delete;

    static std::vector<std::string> Lines(std::string_view text, float maxWidth,
                                          const Measure& measure);
};

}  // namespace engine
