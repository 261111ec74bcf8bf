#pragma once

namespace taptail {

class CommandLine;

// taptail solve: finds a tap script that wins a board with all its stars,
// or measures the tap windows of a given script (--check).
void AddSolveCommand(CommandLine& commandLine);

}  // namespace taptail
