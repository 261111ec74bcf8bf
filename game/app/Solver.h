#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/app/Replay.h"
#include "game/app/SolveRun.h"

namespace taptail {

// Searches for a tap script that wins a board with all its stars, on the
// replay's own headless run. A run is followed with no tap more to its end
// (a lost life, the end point, or nothing left to happen), noting the
// moments a tap is worth trying; each such moment is a branch, tried as the
// run with one tap more. The runs that collected the most, the soonest, are
// carried on first, and a state met before (the same snake, items, gates;
// at the same time when monsters move) is not tried again.
class Solver {
  public:
    // How a branch gets the run up to its moment: a forked copy of the run
    // that went there (a run's common start is played once), or the run
    // played again from the start in a fresh process.
    enum class Prefix { Fork, Replay };

    struct Options {
        Replay::Options board;  // the board; its taps are ignored
        SolveGoal goal;
        double maxSeconds = 60;  // of search, wall-clock
        int processes = 4;
        Prefix prefix = Prefix::Fork;
        double firstTap = 0.5;  // the tap that starts the run
        int maxTaps = 40;
        // After the first win, look as long again for a shorter script.
        bool improve = true;
        // Where the runs keep their player records, one folder per process.
        std::filesystem::path scratch;
    };

    struct Result {
        std::optional<Course> solution;
        std::optional<Course> best;  // the run that collected the most, when none won
        long long runs = 0;          // runs followed
        double seconds = 0;
        bool exhausted = false;  // every branch was tried
    };

    static Result Solve(const Options& options, std::string& error);
    // The script of a solution, in the tap-file format, with a comment.
    static std::string Script(const Course& solution, const std::string& board);
    // A tap time written so that it lands in the same frame.
    static std::string TimeText(double time);
};

}  // namespace taptail
