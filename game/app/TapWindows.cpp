/*
 * Measures how far each tap of a winning script can shift, frame by frame, before the board is no
 * longer won with all its stars. Measure replays the script unchanged, then gives each tap two
 * Scans, one earlier and one later, and tries their moves in child processes run by ForkedWork. A
 * child answers with one line of text from TryTaps, whose id leads the result back to its Scan.
 * The resolved reaches become the report's windows, which Text prints as a table.
 */
#include "game/app/TapWindows.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

#include "game/app/ForkedWork.h"
#include "game/app/SolveRun.h"
#include "game/app/Solver.h"

namespace taptail {
namespace {

// One side of one tap: how many frames it may move that way.
struct Scan {
    std::size_t tap = 0;
    int side = 1;   // -1 earlier, +1 later
    int bound = 0;  // the farthest move tried
    int next = 1;   // the next move to hand out
    std::optional<int> firstLoss;
    // Results by move, losses included: Reach only asks whether a move has one.
    std::map<int, bool> won;
    // The moves known to win, all of them up to the first loss or the bound.
    std::optional<int> Reach() const {
        // Nothing while a move before the end still lacks a result. With a first loss at 4 the
        // moves 1 to 3 must be in, and the reach is 3; a loss at 1 gives 0.
        const int last = firstLoss ? *firstLoss - 1 : bound;
        for (int k = 1; k <= last; ++k)
            if (!won.count(k)) return std::nullopt;
        return last;
    }
    // Moves past a loss are not handed out, as the window ends there even if a farther move would
    // win.
    bool Wants() const { return next <= bound && (!firstLoss || next < *firstLoss); }
};

// The first frame at or after the time: at 60 fps 0.51 s is 30.6 frames and gives 31. The 1e-9
// keeps a time that rounding left just above a frame from slipping to the next.
long long FrameOf(double time, double fps) {
    return std::llround(std::ceil((time - 1e-9) * fps));
}

// A time that lands in the given frame.
double TimeOfFrame(long long frame, double fps) {
    // A quarter frame early, so rounding cannot push it past the frame: frame 30 becomes 29.75
    // frames, which FrameOf takes back to 30.
    return static_cast<double>(frame) / fps - 0.25 / fps;
}

// The run of the script's taps, in a child: did it win with all stars, and when.
void TryTaps(const Replay::Options& board, const std::vector<double>& taps, int fd,
             const std::string& tag) {
    std::string error;
    std::unique_ptr<SolveRun> run = SolveRun::Begin(board, taps, error);
    if (!run) {
        // A failed start is sent as a loss, so the parent still gets an answer for the tag.
        ForkedWork::Send(fd, tag + " 0 0 0");
        return;
    }
    const Course course = run->Follow(taps, {}, error);
    std::ostringstream line;
    line << tag << ' ' << (course.goal ? 1 : 0) << ' ' << course.stars << ' ' << course.wonAt;
    ForkedWork::Send(fd, line.str());
}

}  // namespace

const TapWindows::Window* TapWindows::Report::Smallest() const {
    if (windows.empty()) return nullptr;
    return &*std::min_element(windows.begin(), windows.end(), [](const Window& a, const Window& b) {
        return a.seconds < b.seconds;
    });
}

std::optional<TapWindows::Report> TapWindows::Measure(const Options& options, std::string& error) {
    const Replay::Options& board = options.board;
    const double fps = board.fps;
    std::vector<double> times;
    std::vector<int> lines;
    for (const TapScript::Tap& tap : board.taps.taps) {
        if (tap.kind != TapScript::Kind::Tap) {
            error = "line " + std::to_string(tap.line) +
                    ": a script to measure holds taps on the board only";
            return std::nullopt;
        }
        // The bounds of a move come from the neighbours in the list, which needs time order; equal
        // times pass.
        if (!times.empty() && tap.time < times.back()) {
            error = "line " + std::to_string(tap.line) + ": taps must come in order of time";
            return std::nullopt;
        }
        times.push_back(tap.time);
        lines.push_back(tap.line);
    }
    // Begun once here for its error text, since a child reports a failed start only as zeros.
    if (!SolveRun::Begin(board, {}, error)) return std::nullopt;

    ForkedWork work(std::max(1, options.processes));
    Report report;
    // The script as it is must win.
    work.Start([&](int fd) { TryTaps(board, times, fd, "base"); });
    std::optional<std::string> base;
    while (!base && work.Running() > 0)
        for (const std::string& line : work.Collect(50)) base = line;
    // Read in the order TryTaps writes. Without an answer the line is empty, won stays 0 and the
    // script is refused.
    std::istringstream baseLine(base.value_or(""));
    std::string tag;
    int won = 0;
    baseLine >> tag >> won >> report.stars >> report.parTime;
    if (won != 1) {
        error = "the script does not win the board with all its stars";
        return std::nullopt;
    }

    std::vector<long long> frames;
    for (double t : times) frames.push_back(FrameOf(t, fps));
    const int reach = static_cast<int>(std::lround(options.reach * fps));
    std::vector<Scan> scans;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // A tap stays clear of its neighbours' frames and of the next frame
        // after them, when the finger of the one before lifts.
        const long long low = i == 0 ? 0 : frames[i - 1] + 2;
        // With taps on frames 10 and 13, the first may move up to 11 and the second back to 12.
        // The last tap is limited by the reach alone.
        const long long high = i + 1 == times.size() ? frames[i] + reach : frames[i + 1] - 2;
        auto limit = [&](long long frames) {
            return static_cast<int>(std::clamp<long long>(frames, 0, reach));
        };
        Scan earlier, later;
        earlier.tap = later.tap = i;
        earlier.side = -1;
        later.side = +1;
        earlier.bound = limit(frames[i] - low);
        later.bound = limit(high - frames[i]);
        // Tap i owns scans 2i and 2i + 1; the windows at the end are read by that order.
        scans.push_back(earlier);
        scans.push_back(later);
    }

    auto unresolved = [&] {
        return std::any_of(scans.begin(), scans.end(), [](const Scan& s) { return !s.Reach(); });
    };
    while (unresolved()) {
        while (work.HasRoom()) {
            // The scan with the smallest next move goes first, so near moves run before far ones
            // and an early loss spares the rest.
            Scan* pick = nullptr;
            for (Scan& scan : scans)
                if (scan.Wants() && (!pick || scan.next < pick->next)) pick = &scan;
            if (!pick) break;
            const int k = pick->next++;
            std::vector<double> moved = times;
            moved[pick->tap] = TimeOfFrame(frames[pick->tap] + pick->side * k, fps);
            // The id is the scan's index and the move: 3:2 is tap 1, counted from 0, two frames
            // later.
            const std::string id = std::to_string(pick - scans.data()) + ":" + std::to_string(k);
            if (!work.Start([&, moved, id](int fd) { TryTaps(board, moved, fd, id); })) {
                error = "cannot start a measuring process";
                return std::nullopt;
            }
        }
        // Nothing runs and nothing more was started, so no result can come and the loop would
        // never end.
        if (work.Running() == 0) break;
        for (const std::string& line : work.Collect(50)) {
            std::istringstream in(line);
            std::string id;
            int ok = 0;
            in >> id >> ok;
            const auto colon = id.find(':');
            Scan& scan = scans[std::stoul(id.substr(0, colon))];
            const int k = std::stoi(id.substr(colon + 1));
            scan.won[k] = ok == 1;
            // Several moves run at once, so a loss at 5 may come in before one at 3; the nearest
            // counts.
            if (ok != 1 && (!scan.firstLoss || k < *scan.firstLoss)) scan.firstLoss = k;
        }
    }

    for (std::size_t i = 0; i < times.size(); ++i) {
        const Scan& before = scans[2 * i];
        const Scan& after = scans[2 * i + 1];
        const int down = before.Reach().value_or(0);
        const int up = after.Reach().value_or(0);
        Window window;
        window.line = lines[i];
        window.time = static_cast<double>(frames[i]) / fps;
        window.earliest = static_cast<double>(frames[i] - down) / fps;
        window.latest = static_cast<double>(frames[i] + up) / fps;
        // The tap's own frame counts too: 2 earlier and 3 later make 6 frames, 0.1 s at 60 fps.
        window.seconds = (down + up + 1) / fps;
        window.openBefore = !before.firstLoss;
        window.openAfter = !after.firstLoss;
        report.windows.push_back(window);
    }
    return report;
}

std::string TapWindows::Text(const Report& report) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(3);
    text << "tap  line  time      earliest  latest    window\n";
    for (std::size_t i = 0; i < report.windows.size(); ++i) {
        const Window& w = report.windows[i];
        // setw holds for one value only, so each column sets its own, matching the header line.
        text << std::left << std::setw(5) << i + 1 << std::setw(6) << w.line << std::setw(10)
             << w.time << std::setw(10) << w.earliest << std::setw(10) << w.latest << w.seconds
             << " s";
        if (w.openBefore || w.openAfter) text << " (or more: bounded by the search or a neighbour)";
        text << '\n';
    }
    if (const Window* smallest = report.Smallest())
        text << "smallest window " << smallest->seconds << " s (line " << smallest->line << ")\n";
    text << "taps " << report.windows.size() << ", stars " << report.stars << ", par time "
         << report.parTime << " s\n";
    return text.str();
}

}  // namespace taptail
