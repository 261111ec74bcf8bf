#pragma once

#include <ostream>

namespace taptail {

class CommandLine;

// "taptail demo": a snake on an empty board, turned and grown by a fixed
// script on the virtual clock, drawn as text every few seconds of game time.
// It runs with no window and no audio device.
void AddDemoCommand(CommandLine& commandLine);
int RunDemo(std::ostream& out);

}  // namespace taptail
