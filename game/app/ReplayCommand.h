#pragma once

namespace taptail {

class CommandLine;

// "taptail replay": plays a board headless from a tap script and prints the
// outcome as one JSON object. Exit 0 when the run was played, whatever its
// outcome; 2 for bad input (board, taps, options).
void AddReplayCommand(CommandLine& commandLine);

}  // namespace taptail
