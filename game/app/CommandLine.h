#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

namespace taptail {

// The game's executable is a set of subcommands sharing a few options.
// Each subcommand lives in its own file and registers itself with Add*.
// Results go to stdout, errors to stderr; usage errors exit with kBadInput
// and name the word that was not understood.
class CommandLine {
  public:
    // The status of every refusal of what the user gave: a usage error, a
    // board or tap script that does not pass its checks.
    static constexpr int kBadInput = 2;
    // The run went through but the player's progress could not be saved.
    static constexpr int kNotSaved = 1;

    CommandLine();

    // A subcommand whose run function returns the exit code. The returned
    // app takes the subcommand's own options.
    CLI::App& AddCommand(const std::string& name, const std::string& description,
                         std::function<int()> run);

    // Parses, applies the shared options and runs the chosen subcommand.
    int Run(int argc, char** argv);

    // Writes the player record's pending notices (a damaged record restored
    // or lost, a failed save) as lines "taptail <command>: ..." for runs
    // without a window.
    static void ReportRecordNotices(const std::string& command, std::ostream& err);

  private:
    // The first word that names no subcommand where one is expected, if any.
    std::string UnknownCommandWord(int argc, char** argv) const;
    int UsageError(const std::string& message) const;

    CLI::App app_;
    CLI::Option* dataDirectoryOption_ = nullptr;
    std::string dataDirectory_;
    std::string server_;
    std::string requestKey_;
    std::string devSocial_;
    std::string socialAccount_;
    std::string socialPasswordFile_;
    std::function<int()> chosen_;
};

// The program: every subcommand of the game, run from main.
int RunCommandLine(int argc, char** argv);

}  // namespace taptail
