#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace taptail {

// A script of input for headless runs, one action per line, each starting
// with a time in seconds of game time since the run started, or since the
// scene of the last "scene" line loaded:
//   T            a tap at the screen centre
//   T X Y        a tap at the screen point (pixels)
//   T click NAME a press and release of the UI element or sprite button
//                NAME (a path like MenuGameOver/Popup/ReplayButton may
//                tell namesakes apart)
//   T hold NAME D    a finger put down on the element NAME and kept there
//                for D seconds (the sprint control), then lifted
//   T key KEY D  the key held for D seconds: escape (the back key), p
//                (the in-level menu) or shift (sprint)
//   T type NAME TEXT  the text field NAME clicked and TEXT typed into it
//                (the rest of the line, its words joined by one space)
//   scene NAME   waits for the next load of the scene NAME; the times of
//                the lines after it count from that load, so a level's
//                solution can follow the screens that lead to it
// "#" starts a comment; blank lines are ignored.
struct TapScript {
    enum class Kind { Tap, Click, Hold, Key, Scene, Type };

    struct Tap {
        double time = 0;
        std::optional<engine::Vec2> point;
        int line = 0;
        Kind kind = Kind::Tap;
        std::string element;     // for a click or hold; the scene waited for; the key
        double holdSeconds = 0;  // for a hold and a key
        std::string text;        // typed
    };

    std::vector<Tap> taps;  // in the order of the file

    // Far above any script a person or a solver writes (hours of taps).
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

    // Parses the text; on a malformed line returns nothing and sets error to
    // a message naming the line.
    static std::optional<TapScript> Parse(const std::string& text, std::string& error);
    // The key a "key" line names.
    static std::optional<engine::Key> KeyNamed(const std::string& name);
    static std::optional<TapScript> Load(const std::string& path, std::string& error);
};

}  // namespace taptail
