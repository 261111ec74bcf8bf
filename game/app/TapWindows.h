#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/app/Replay.h"

namespace taptail {

// How much room each tap of a winning script has: the frames, around its
// own, in which that one tap can come while every other tap stays where it
// is and the board is still won with all its stars. The board's smallest
// window is how hard it is to time.
class TapWindows {
  public:
    struct Window {
        int line = 0;
        double time = 0;          // the tap's frame
        double earliest = 0;      // the first frame that still wins
        double latest = 0;        // the last one
        double seconds = 0;       // the times that land in those frames
        bool openBefore = false;  // the search stopped at its bound, not a loss
        bool openAfter = false;
    };

    struct Report {
        std::vector<Window> windows;
        int stars = 0;
        double parTime = 0;  // when the script completes the board
        // The window of the tap least room, if there are taps.
        const Window* Smallest() const;
    };

    struct Options {
        Replay::Options board;  // the board, the script, 60 fps and 0.02 s step
        int processes = 4;
        double reach = 2;  // how far either side to look, in seconds
    };

    // Nothing, with error, when the board does not load, the script holds
    // anything but taps, or it does not win the board with all its stars.
    static std::optional<Report> Measure(const Options& options, std::string& error);
    // The report as a table, one tap a line, and a closing summary.
    static std::string Text(const Report& report);
};

}  // namespace taptail
