#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace taptail {

// A script of taps for headless runs. One tap per line: a time in seconds of
// game time since the scene loaded, optionally followed by a screen point
// "x y" in pixels (default: the screen centre). "#" starts a comment; blank
// lines are ignored.
struct TapScript {
    struct Tap {
        double time = 0;
        std::optional<engine::Vec2> point;
        int line = 0;
    };

    std::vector<Tap> taps;  // in the order of the file

    // Parses the text; on a malformed line returns nothing and sets error to
    // a message naming the line.
    static std::optional<TapScript> Parse(const std::string& text, std::string& error);
    static std::optional<TapScript> Load(const std::string& path, std::string& error);
};

}  // namespace taptail
