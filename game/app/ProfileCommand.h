#pragma once

#include <ostream>

namespace taptail {

class CommandLine;

// "taptail profile": runs the ledger's start-up (a due refill is applied and
// saved) and prints the player record as JSON, the support view of a
// player's progress and the way scripts check the record.
void AddProfileCommand(CommandLine& commandLine);
int RunProfile(std::ostream& out);

}  // namespace taptail
