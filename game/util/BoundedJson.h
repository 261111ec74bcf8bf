#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace taptail {

// Parses JSON from outside (boards, the player record) with a cap on how
// deeply arrays and objects nest: the parser itself keeps its own stack, but
// copying, printing and reading a value recurse once per level, so a file of
// a few hundred kilobytes of brackets would otherwise overflow the stack.
class BoundedJson {
  public:
    BoundedJson() = delete;

    // Far deeper than any file the game writes or reads (a board nests five).
    static constexpr int kMaxDepth = 64;

    class TooDeep : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // Throws nlohmann::json::parse_error for malformed text and TooDeep for
    // nesting beyond maxDepth.
    static nlohmann::json Parse(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace taptail
