#pragma once

#include <optional>
#include <string>

namespace taptail {

class CommandLine;

// "taptail play": the game in a window from its start screen, played with
// the mouse, touches or the keyboard, with sound when there is an output
// for it.
struct PlayOptions {
    std::optional<int> level;  // a board to open directly instead
    long long frames = 0;      // quit after this many frames; 0 runs until closed
    std::string screenshot;    // a PNG of the last frame, written on quitting
    bool dev = false;          // developer cheats in the level HUD
};

void AddPlayCommand(CommandLine& commandLine);
// The exit code: 0 when the window was closed, 1 without a display, 2 on bad input.
int RunPlay(const PlayOptions& options);

}  // namespace taptail
