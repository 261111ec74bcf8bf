/*
 * Checks the options, sets up a private place for player records, then either measures a given
 * script with TapWindows or searches for one with Solver. The script or the report goes to
 * standard output, while statistics and failures go to standard error, so the output can be
 * redirected into a file. Log output is discarded for the length of the command and the earlier
 * sink is put back on return. The exit code is 0 for a result, kNotFound when the search finds no
 * solution and kBadInput for errors.
 */
#include "game/app/SolveCommand.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "engine/log/Log.h"
#include "game/app/CommandLine.h"
#include "game/app/Solver.h"
#include "game/app/TapWindows.h"
#include "game/core/Settings.h"
#include "game/progress/DataDirectory.h"

namespace taptail {
namespace {

// Kept apart from CommandLine::kBadInput so that a calling script can tell an unsolved board from
// a bad request.
constexpr int kNotFound = 1;

// Filled by the option parser. The defaults are repeated in the help texts in AddSolveCommand, so
// change both together. A non-empty check selects measuring instead of searching.
struct SolveArguments {
    std::optional<int> level;
    std::filesystem::path board;
    std::string check;
    double maxSeconds = 60;
    int processes = 4;
    std::string prefix = "fork";
    bool allFood = false;
};

// A folder for the runs' player records, removed when the command ends, so
// that no player's own record is read or written.
class ScratchFolder {
  public:
    // mkdtemp writes the name it chose over the X characters in the string's own buffer, so the
    // pattern afterwards holds the real path. On failure path_ stays empty, which the caller has
    // to test.
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "taptail-solve-XXXXXX");
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload is used because a destructor must not throw; a folder that
        // cannot be removed is left behind.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

int Fail(const std::string& message) {
    std::cerr << "taptail solve: " << message << '\n';
    return CommandLine::kBadInput;
}

int RunSolve(const SolveArguments& args) {
    Replay::Options board;
    board.level = args.level;
    board.board = args.board;
    board.fps = Settings::TargetFrameRate;
    // Solutions are for a player past the boards' hints, as the shipped ones are.
    board.hintsSeen = true;
    if (const auto problem = Replay::Validate(board)) return Fail(*problem);
    if (!args.board.empty() && args.level) return Fail("give one of --level and --board");
    // Written as a negation so that NaN is refused too, as it would pass a plain "at most 0" test.
    if (!(args.maxSeconds > 0)) return Fail("--max-seconds must be above 0");
    if (args.processes < 1 || args.processes > 64) return Fail("--processes must be 1 to 64");
    if (args.prefix != "fork" && args.prefix != "replay")
        return Fail("--prefix must be fork or replay");

    // Must live until the runs are over, since its destructor deletes the folder the player
    // records are in.
    const ScratchFolder scratch;
    if (scratch.path().empty()) return Fail("cannot make a scratch folder for the runs");
    DataDirectory::Set(scratch.path().string());
    const engine::Log::Sink previous = engine::Log::SetSink(&engine::Log::Discard);
    // Puts the sink back on every return below. Being declared after scratch, it is destroyed
    // first, so logging works again before the folder is removed.
    struct Restore {
        engine::Log::Sink sink;
        ~Restore() { engine::Log::SetSink(sink); }
    } restore{previous};
    // Level 12 gives "Level12"; a board file "maps/Cave.tmj" gives "Cave".
    const std::string name =
        args.level ? "Level" + std::to_string(*args.level) : args.board.stem().string();

    std::string error;
    // Measuring uses the board and the number of processes; the time limit, the prefix and the
    // food goal have no effect here, though the first two were still checked above.
    if (!args.check.empty()) {
        auto script = TapScript::Load(args.check, error);
        if (!script) return Fail(error);
        TapWindows::Options options;
        options.board = board;
        options.board.taps = *script;
        options.processes = args.processes;
        const auto report = TapWindows::Measure(options, error);
        if (!report) return Fail(error);
        std::cout << TapWindows::Text(*report);
        return 0;
    }

    Solver::Options options;
    options.board = board;
    options.goal.allFood = args.allFood;
    options.maxSeconds = args.maxSeconds;
    options.processes = args.processes;
    // The text was checked above, so anything other than "fork" is "replay" here.
    options.prefix = args.prefix == "fork" ? Solver::Prefix::Fork : Solver::Prefix::Replay;
    options.scratch = scratch.path();
    const Solver::Result result = Solver::Solve(options, error);
    // A search that ends without a solution is not an error: it leaves error empty and is reported
    // below with its own exit code.
    if (!error.empty()) return Fail(error);
    std::cerr << "taptail solve: " << result.runs << " runs in " << result.seconds << " s\n";
    if (!result.solution) {
        std::cerr << "taptail solve: no tap script wins " << name << " with all its stars"
                  << (result.exhausted ? " (every branch was tried)"
                                       : " within " + std::to_string(args.maxSeconds) + " s")
                  << '\n';
        if (result.best)
            std::cerr << "taptail solve: the run that collected the most ("
                      << result.best->collected << " items, " << result.best->stars
                      << " stars) tapped at " <<
                [&] {
                    // Built in place so that the list of times can sit in the middle of the output
                    // expression; each time is followed by a space.
                    std::string taps;
                    for (double t : result.best->taps) taps += Solver::TimeText(t) + " ";
                    return taps;
                }() << "and ended at "
                      << Solver::TimeText(result.best->endTime) << " s\n";
        return kNotFound;
    }
    std::cout << Solver::Script(*result.solution, name);
    return 0;
}

}  // namespace

// The parser writes into args after this function has returned, so the arguments live on the heap
// and the callback's copy of the pointer keeps them alive.
void AddSolveCommand(CommandLine& commandLine) {
    auto args = std::make_shared<SolveArguments>();
    CLI::App& command = commandLine.AddCommand(
        "solve", "Find a tap script that wins a board with all its stars, or measure one's windows",
        [args] { return RunSolve(*args); });
    command.add_option("--level", args->level, "A shipped board: Level<N>");
    command.add_option("--board", args->board, "Any board file (.tmj)");
    command.add_option("--check", args->check,
                       "Measure each tap's window in this script instead of searching");
    command.add_option("--max-seconds", args->maxSeconds, "Seconds of search (default 60)");
    command.add_option("--processes", args->processes, "Runs at a time (default 4)");
    command.add_option("--prefix", args->prefix,
                       "How branches get their start: fork (default) or replay");
    command.add_flag("--all-food", args->allFood, "Also eat every food");
}

}  // namespace taptail
