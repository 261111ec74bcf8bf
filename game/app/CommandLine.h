#pragma once

#include <functional>
#include <string>

#include <CLI/CLI.hpp>

namespace taptail {

// The game's executable is a set of subcommands sharing a few options.
// Each subcommand lives in its own file and registers itself with Add*.
class CommandLine {
  public:
    CommandLine();

    // A subcommand whose run function returns the exit code. The returned
    // app takes the subcommand's own options.
    CLI::App& AddCommand(const std::string& name, const std::string& description,
                         std::function<int()> run);

    // Parses, applies the shared options and runs the chosen subcommand.
    int Run(int argc, char** argv);

  private:
    CLI::App app_;
    std::string dataDirectory_;
    std::string server_;
    std::string requestKey_;
    std::string devSocial_;
    std::function<int()> chosen_;
};

// The program: every subcommand of the game, run from main.
int RunCommandLine(int argc, char** argv);

}  // namespace taptail
