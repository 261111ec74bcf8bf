/*
 * Adds the validate command to the command line and runs it, loading the named board files one by
 * one and turning the outcome into an exit status.
 */
#include "game/app/ValidateCommand.h"

#include <iostream>
#include <memory>

#include "game/app/CommandLine.h"
#include "game/board/BoardFile.h"

namespace taptail {

void AddValidateCommand(CommandLine& commandLine) {
    // Shared with the callback, because the parser fills the list only after this function has
    // returned.
    auto files = std::make_shared<std::vector<std::string>>();
    CLI::App& command = commandLine.AddCommand("validate", "Check board files (.tmj or .tmx)",
                                               [files] { return RunValidate(*files, std::cout); });
    command.add_option("files", *files, "Board files to check")->required();
}

int RunValidate(const std::vector<std::string>& files, std::ostream& out) {
    if (files.empty()) {
        out << "validate: name at least one board file\n";
        return 2;
    }
    // One bad file does not stop the rest from being checked.
    bool allValid = true;
    for (const std::string& file : files) {
        const BoardLoadResult result = BoardFile::Load(file);
        for (const BoardProblem& problem : result.problems) out << problem.ToString() << "\n";
        if (result.valid())
            out << file << ": valid\n";
        else
            allValid = false;
    }
    return allValid ? 0 : 2;
}

}  // namespace taptail
