/*
 * Measures the performance goals and prints them as a table. The process rows run the game's
 * executable through RunProcess inside one Scratch directory, while the other rows time worlds and
 * frames in this process. The Add functions append finished rows: the text is rounded for reading,
 * but the verdict uses the unrounded figure. Times are mostly medians over kRounds, whereas peaks
 * are the largest seen.
 */
#include "GoalTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "game/board/LevelFiles.h"

#include "BoardFrames.h"
#include "ProcessRun.h"
#include "SnakeWorlds.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

// Odd, so the median is a real sample: 9 / 2 = 4 picks the fifth smallest.
constexpr int kRounds = 9;

// Sorts its own copy, so the caller's samples stay in round order. An even count gives the upper
// middle value, 3 for {1, 2, 3, 4}, and no samples give 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Uses the steady clock, which a change of the system time does not move.
double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The pattern must take exactly one double. Text beyond 63 characters is cut off.
std::string Format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// A scratch home for the child processes: their saves and sprite cache.
class Scratch {
  public:
    // mkdtemp fills in the X's in place, so the pattern has to be a writable string. If it fails,
    // root_ stays empty.
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "taptail-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) root_ = pattern;
    }
    // The error code keeps remove_all from throwing out of a destructor, and an empty root_ means
    // there is no directory to remove.
    ~Scratch() {
        std::error_code ignored;
        if (!root_.empty()) fs::remove_all(root_, ignored);
    }
    std::string path(const std::string& name) const { return (root_ / name).string(); }
    std::vector<std::string> environment() const {
        // The SDL drivers named here need neither a sound device nor a display.
        return {"XDG_CACHE_HOME=" + path("cache"), "SDL_AUDIODRIVER=dummy",
                "SDL_VIDEODRIVER=offscreen"};
    }
    // The game's command line with its saves kept here.
    std::vector<std::string> Command(std::vector<std::string> arguments) const {
        // The binary must be given as a path, since posix_spawn does not search PATH. The data
        // directory goes ahead of the subcommand.
        arguments.insert(arguments.begin(), {TAPTAIL_BINARY, "--data-dir", path("data")});
        return arguments;
    }

  private:
    fs::path root_;
};

// Times both worlds in turn at each size. The worlds live through all rounds, so each sample
// continues from where the last one stopped.
void AddPhysicsRows(std::vector<GoalRow>& rows) {
    constexpr int kSizes[] = {10, 100, 1000};
    std::map<int, std::vector<double>> ratios, engineSeconds;
    std::map<int, std::unique_ptr<RawSnakeWorld>> raw;
    std::map<int, std::unique_ptr<EngineSnakeWorld>> engine;
    for (int n : kSizes) {
        raw[n] = std::make_unique<RawSnakeWorld>(n);
        engine[n] = std::make_unique<EngineSnakeWorld>(n);
    }
    for (int round = -1; round < kRounds; ++round) {  // round -1 warms up
        for (int n : kSizes) {
            // Fewer steps for longer snakes keep the work per sample about even: 1820 steps at
            // N=10, 200 at N=100 and 21 at N=1000, each near 20,000 piece steps.
            const int steps = 20000 / (n + 1) + 2;
            const double box2d = SecondsOf([&] {
                for (int i = 0; i < steps; ++i) raw[n]->Step();
            });
            const double ours = SecondsOf([&] {
                for (int i = 0; i < steps; ++i) engine[n]->Step();
            });
            if (round < 0) continue;
            // Both times come from the same round and the same number of steps, so a slow spell of
            // the machine largely cancels out.
            ratios[n].push_back(ours / box2d);
            // Stored per step because the sizes run different numbers of steps and are compared
            // with each other below.
            engineSeconds[n].push_back(ours / steps);
        }
    }
    std::string now;
    bool met = true;
    for (int n : kSizes) {
        const double ratio = Median(ratios[n]);
        now += (now.empty() ? "" : ", ") + Format("%.2fx", ratio) + " at N=" + std::to_string(n);
        // One size above the limit fails the whole row.
        met = met && ratio <= 1.3;
    }
    rows.push_back({"Engine fixed step vs raw Box2D, same bodies", now, "<= 1.3x at every N", met});
    std::vector<double> scaling;
    // Pairs the two sizes round by round. Both 100 and 1000 must stay in kSizes, or these lookups
    // would index empty vectors.
    for (int i = 0; i < kRounds; ++i)
        scaling.push_back(engineSeconds[1000][i] / engineSeconds[100][i]);
    const double cost = Median(scaling);
    rows.push_back(
        {"1,000 snake segments vs 100", Format("%.1fx the cost", cost), "<= 10x", cost <= 10});
}

// Replays every shipped board once per round, so each board's samples are spread over the whole
// measurement. Speed is the simulated time the game reports divided by the wall time of its
// process.
void AddReplayRows(std::vector<GoalRow>& rows, const Scratch& scratch) {
    const auto levels = taptail::LevelFiles::ShippedLevels();
    std::map<int, double> simulated;
    std::map<int, std::vector<double>> wall;
    std::vector<double> totals;
    double peak = 0;
    bool allRan = true;
    for (int round = 0; round < kRounds; ++round) {
        double total = 0;
        for (const auto& level : levels) {
            const std::string number = std::to_string(level.number);
            const std::string taps = (taptail::LevelFiles::LevelsDirectory() / "solutions" /
                                      ("Level" + number + ".taps"))
                                         .string();
            // One file serves every run, as RunProcess truncates it when it opens it.
            const std::string output = scratch.path("replay.json");
            const ProcessRun run = RunProcess(
                scratch.Command({"replay", "--level", number, "--taps", taps, "--hints-seen"}),
                scratch.environment(), output);
            // A single failed run fails both rows, whatever the figures say.
            allRan = allRan && run.succeeded;
            total += run.seconds;
            wall[level.number].push_back(run.seconds);
            peak = std::max(peak, run.peakMiB);
            std::ifstream in(output);
            // With exceptions off, bad or empty output parses to a discarded value, which is not
            // an object. The board then keeps the time of an earlier round, if it has one.
            const auto outcome = nlohmann::json::parse(in, nullptr, false);
            if (outcome.is_object()) simulated[level.number] = outcome.value("seconds", 0.0);
        }
        totals.push_back(total);
    }
    double allSimulated = 0;
    int slowest = 0;
    // Higher than any real speed, so the first board always replaces it.
    double slowestSpeed = 1e30;
    for (const auto& [number, seconds] : simulated) {
        allSimulated += seconds;
        const double speed = seconds / Median(wall[number]);
        if (speed < slowestSpeed) slowestSpeed = speed, slowest = number;
    }
    // Divides the sums instead of averaging the boards' speeds, so long boards weigh more. Boards
    // of 60 s and 20 s replayed in 0.04 s together give 80 / 0.04 = 2,000x, which just meets the
    // goal.
    const double speed = allSimulated / Median(totals);
    rows.push_back({"taptail replay, all shipped boards, simulated s per wall s",
                    Format("%.0fx", speed) + " (slowest Level" + std::to_string(slowest) +
                        Format(" %.0fx)", slowestSpeed),
                    ">= 2,000x, start-up included", allRan && speed >= 2000});
    // The limit leaves 1 MiB of room above the figure to keep.
    rows.push_back({"taptail replay peak memory", Format("%.1f MiB", peak), "keep (17 MiB)",
                    allRan && peak <= 18});
}

void AddFrameRows(std::vector<GoalRow>& rows) {
    // Must come before the boards below: its first call creates and destroys boards of its own,
    // and their destructors reset the data directory.
    const int level = BusiestBoard();
    RunningBoard transition(level, kTransitionSeconds);
    RunningBoard play(level, 2.5);
    SoftwareFrame frame;
    constexpr int kFrames = 10;
    std::vector<double> during, after;
    for (int round = -1; round < kRounds; ++round) {
        // The engines are not ticked here, so every sample draws the same two moments of the
        // board.
        const double a = SecondsOf([&] {
            for (int i = 0; i < kFrames; ++i) frame.DrawAndRead(transition.engine());
        });
        const double b = SecondsOf([&] {
            for (int i = 0; i < kFrames; ++i) frame.DrawAndRead(play.engine());
        });
        if (round < 0) continue;
        // Seconds for ten frames become milliseconds for one: 0.03 s gives 3 ms.
        during.push_back(a * 1000 / kFrames);
        after.push_back(b * 1000 / kFrames);
    }
    const double inPlay = Median(after), inTransition = Median(during);
    rows.push_back(
        {"Software 540x960 frame of the busiest board (Level" + std::to_string(level) + ")",
         Format("%.2f ms in play, ", inPlay) +
             Format("%.2f ms in the opening transition", inTransition),
         "<= 4 ms, transition included", inPlay <= 4 && inTransition <= 4});
}

// Median wall time and largest peak of a command run kRounds times after
// one warm-up run (which also fills the sprite cache).
ProcessRun Repeated(const Scratch& scratch, const std::vector<std::string>& arguments) {
    ProcessRun result;
    // The warm-up's time and peak are dropped, but its failure still counts.
    result.succeeded = RunProcess(scratch.Command(arguments), scratch.environment()).succeeded;
    std::vector<double> seconds;
    for (int round = 0; round < kRounds; ++round) {
        const ProcessRun run = RunProcess(scratch.Command(arguments), scratch.environment());
        result.succeeded = result.succeeded && run.succeeded;
        // A run that could not start adds 0 seconds and pulls the median down, so callers must
        // check succeeded as well.
        seconds.push_back(run.seconds);
        result.peakMiB = std::max(result.peakMiB, run.peakMiB);
    }
    result.seconds = Median(seconds);
    return result;
}

void AddStartRows(std::vector<GoalRow>& rows, const Scratch& scratch) {
    const std::string picture = scratch.path("first.png");
    const ProcessRun shot = Repeated(scratch, {"replay", "--level", "4", "--screenshot", picture,
                                               "--at", "0", "--max-seconds", "0.02"});
    // The verdict uses the exact time: 150.4 ms prints as 150 ms and still misses.
    rows.push_back({"Process start to first frame, offscreen renderer (Level4)",
                    Format("%.0f ms", shot.seconds * 1000), "<= 150 ms",
                    shot.succeeded && shot.seconds <= 0.150});
    rows.push_back({"taptail replay --screenshot peak memory", Format("%.1f MiB", shot.peakMiB),
                    "keep (71 MiB)", shot.succeeded && shot.peakMiB <= 72});
    const ProcessRun menu = Repeated(scratch, {"play", "--frames", "1"});
    const ProcessRun board = Repeated(scratch, {"play", "--level", "4", "--frames", "1"});
    rows.push_back(
        {"Window (SDL offscreen driver): process start to first frame, and exit",
         Format("%.0f ms start screen, ", menu.seconds * 1000) +
             Format("%.0f ms --level 4", board.seconds * 1000),
         "<= 150 ms",
         menu.succeeded && board.succeeded && menu.seconds <= 0.150 && board.seconds <= 0.150});
}

// Each command runs once, with no warm-up or median, because only the peak is used.
void AddWindowMemoryRows(std::vector<GoalRow>& rows, const Scratch& scratch) {
    // Ten seconds of frames at 60 frames a second.
    const ProcessRun menu =
        RunProcess(scratch.Command({"play", "--frames", "600"}), scratch.environment());
    const ProcessRun board = RunProcess(
        scratch.Command({"play", "--level", "4", "--frames", "600"}), scratch.environment());
    rows.push_back(
        {"Peak resident memory of taptail play over 600 frames",
         Format("%.0f MiB start screen, ", menu.peakMiB) + Format("%.0f MiB Level4", board.peakMiB),
         "<= 100 MiB on any screen",
         menu.succeeded && board.succeeded && menu.peakMiB <= 100 && board.peakMiB <= 100});
}

}  // namespace

std::vector<GoalRow> MeasureProcessGoals() {
    std::vector<GoalRow> rows;
    // Shared by all three groups, so later runs find the saves and sprite cache of earlier ones.
    // It is removed when this function returns.
    const Scratch scratch;
    AddReplayRows(rows, scratch);
    AddStartRows(rows, scratch);
    AddWindowMemoryRows(rows, scratch);
    return rows;
}

std::vector<GoalRow> MeasureInProcessGoals() {
    std::vector<GoalRow> rows;
    AddPhysicsRows(rows);
    AddFrameRows(rows);
    return rows;
}

// Goes over the rows twice, first for the column widths and then to print.
void PrintGoals(const std::vector<GoalRow>& rows) {
    // The widths start at the lengths of the headings What, Now and Goal, so no column is narrower
    // than its title.
    std::size_t what = 4, now = 3, goal = 4;
    for (const GoalRow& row : rows) {
        what = std::max(what, row.what.size());
        now = std::max(now, row.now.size());
        goal = std::max(goal, row.goal.size());
    }
    const auto line = [&](const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d) {
        // The * in the format reads an int, hence the casts from size_t.
        std::printf("%-*s | %-*s | %-*s | %s\n", static_cast<int>(what), a.c_str(),
                    static_cast<int>(now), b.c_str(), static_cast<int>(goal), c.c_str(), d.c_str());
    };
    std::printf("\nPerformance goals (medians of %d interleaved rounds)\n", kRounds);
    line("What", "Now", "Goal", "Met");
    line(std::string(what, '-'), std::string(now, '-'), std::string(goal, '-'), "---");
    int missed = 0;
    for (const GoalRow& row : rows) {
        line(row.what, row.now, row.goal, row.met ? "yes" : "NO");
        missed += row.met ? 0 : 1;
    }
    // The temporary string lives until printf returns, so its c_str() stays valid.
    std::printf("%s\n", missed == 0 ? "Every goal met."
                                    : (std::to_string(missed) + " goal(s) missed.").c_str());
}

}  // namespace bench
