/*
 * Runs a replay from command-line arguments and prints its outcome as JSON on stdout, with
 * messages on stderr. AddReplayCommand binds the options to a shared ReplayArguments, which
 * RunReplay then validates, completes with the tap script and hands to Replay::Run. The exit code
 * separates bad input from a run whose player record could not be saved.
 */
#include "game/app/ReplayCommand.h"

#include <iostream>
#include <memory>

#include "engine/log/Log.h"
#include "game/app/CommandLine.h"
#include "game/app/Replay.h"
#include "game/core/Settings.h"
#include "game/progress/DataDirectory.h"

namespace taptail {
namespace {

// What the parser fills in. Here taps is the script's path; the parsed script goes into
// options.taps once RunReplay has loaded it.
struct ReplayArguments {
    Replay::Options options;
    std::string taps;
    bool log = false;
};

int RunReplay(const ReplayArguments& args) {
    // A copy, because the arguments are const and the loaded script has to be stored in the
    // options.
    Replay::Options options = args.options;
    if (const auto problem = Replay::Validate(options)) {
        std::cerr << "taptail replay: " << *problem << '\n';
        return CommandLine::kBadInput;
    }
    // Without a script path the run keeps the default TapScript.
    if (!args.taps.empty()) {
        std::string error;
        auto script = TapScript::Load(args.taps, error);
        if (!script) {
            std::cerr << "taptail replay: " << error << '\n';
            return CommandLine::kBadInput;
        }
        options.taps = std::move(*script);
    }
    // The engine's log goes to stderr only when asked: stdout carries the JSON.
    const engine::Log::Sink previous =
        engine::Log::SetSink(args.log ? engine::Log::Sink(&engine::Log::WriteToStderr)
                                      : engine::Log::Sink(&engine::Log::Discard));
    std::string error;
    const auto outcome = Replay::Run(options, error);
    // Put back before the outcome is looked at, so the failure path restores the previous sink as
    // well.
    engine::Log::SetSink(previous);
    if (!outcome) {
        std::cerr << "taptail replay: " << error << '\n';
        return CommandLine::kBadInput;
    }
    std::cout << outcome->ToJson().dump(2) << '\n';
    CommandLine::ReportRecordNotices("replay", std::cerr);
    // A failed save still prints the full outcome first; only the exit code and the message below
    // differ, so a script must check the code as well as the JSON.
    if (outcome->saved) return 0;
    std::cerr << "taptail replay: Cannot save: the player record could not be written in "
              << DataDirectory::Path() << (args.log ? "" : " (--log says why)") << '\n';
    return CommandLine::kNotSaved;
}

}  // namespace

void AddReplayCommand(CommandLine& commandLine) {
    // Shared with the callback, since the parser writes into these fields after this function has
    // returned.
    auto args = std::make_shared<ReplayArguments>();
    // Replaces the struct's own default, so without --fps a replay runs at the game's target rate.
    // Set before parsing, so a given --fps still wins.
    args->options.fps = Settings::TargetFrameRate;
    CLI::App& command = commandLine.AddCommand(
        "replay", "Play a board headless from a tap script and print the outcome as JSON",
        [args] { return RunReplay(*args); });
    command.add_option("--level", args->options.level, "A shipped board: Level<N>");
    command.add_option(
        "--scene", args->options.scene,
        "Start from this scene (Play, MapSelect, Survival, Tutorial1 to Tutorial3, Level<N>)");
    command.add_option("--board", args->options.board, "Any board file (.tmj or .tmx)");
    command.add_option("--taps", args->taps, "Tap script: one \"TIME [X Y]\" per line");
    command.add_option("--seed", args->options.seed, "Seed of the random generator");
    command.add_option("--fps", args->options.fps, "Frames per second of the virtual clock");
    command.add_option("--fixed-step", args->options.fixedStep, "Fixed physics step in seconds");
    command.add_option("--max-seconds", args->options.maxSeconds, "Stop after this much game time");
    command.add_option("--linger", args->options.linger, "Keep running this long after the end");
    command.add_option("--screenshot", args->options.screenshot,
                       "Write the frame at each --at time as PNG");
    // Each use adds one time to the list. Validate requires it together with --screenshot, and
    // refuses times later than --max-seconds.
    command.add_option("--at", args->options.screenshotTimes,
                       "Game time of a screenshot (repeatable)");
    command.add_flag("--hints-seen", args->options.hintsSeen,
                     "Play as a player who has seen every tutorial and hint");
    command.add_flag("--no-ads", args->options.noAds,
                     "Show no interstitials, whatever the player record says");
    command.add_flag("--log", args->log, "Print the engine's log lines on stderr");
}

}  // namespace taptail
