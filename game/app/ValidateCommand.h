#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace taptail {

class CommandLine;

// "taptail validate FILE...": checks board files and prints every problem,
// one line each naming the file, the object and the reason. Exit status 0
// when every board is valid, 2 otherwise.
void AddValidateCommand(CommandLine& commandLine);
int RunValidate(const std::vector<std::string>& files, std::ostream& out);

}  // namespace taptail
