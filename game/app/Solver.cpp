#include "game/app/Solver.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <queue>
#include <sstream>
#include <unordered_map>

#include <sys/wait.h>
#include <unistd.h>

#include "game/app/ForkedWork.h"
#include "game/progress/DataDirectory.h"

namespace taptail {
namespace {

// Each process keeps its player record in a folder of its own.
void UseOwnRecord(const std::filesystem::path& scratch) {
    if (scratch.empty()) return;
    const auto folder = scratch / std::to_string(getpid());
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    DataDirectory::Set(folder.string());
}

void SendCourse(int fd, const Course& course) {
    ForkedWork::Send(fd, course.ToJson().dump());
}

// Follows the run with one more tap at the branch's moment, in a child that
// starts from this process's run as it stands at that moment.
void FollowForked(SolveRun& run, const Solver::Options& options, std::vector<double> taps, int fd) {
    ForkedWork::RunAndWait([&] {
        UseOwnRecord(options.scratch);
        run.AddTap(taps.back());
        std::string error;
        SendCourse(fd, run.Follow(taps, options.goal, error));
    });
}

// Tries every branch of a course; runs in a process of its own.
void Expand(const Course& course, const Solver::Options& options, int fd) {
    UseOwnRecord(options.scratch);
    std::string error;
    if (options.prefix == Solver::Prefix::Replay) {
        for (const Course::Branch& branch : course.branches) {
            std::vector<double> taps = course.taps;
            taps.push_back(branch.time);
            ForkedWork::RunAndWait([&] {
                UseOwnRecord(options.scratch);
                std::unique_ptr<SolveRun> run = SolveRun::Begin(options.board, taps, error);
                if (run) SendCourse(fd, run->Follow(taps, options.goal, error));
            });
        }
        return;
    }
    std::unique_ptr<SolveRun> run = SolveRun::Begin(options.board, course.taps, error);
    if (!run) return;
    for (const Course::Branch& branch : course.branches) {
        while (run->Now() < branch.time - 1e-9)
            if (!run->Advance(error)) return;
        std::vector<double> taps = course.taps;
        taps.push_back(branch.time);
        FollowForked(*run, options, taps, fd);
    }
}

// The courses that collected more, sooner and with fewer taps go first.
struct Later {
    const std::deque<Course>* courses;
    bool operator()(std::size_t a, std::size_t b) const {
        const Course& x = (*courses)[a];
        const Course& y = (*courses)[b];
        if (x.collected != y.collected) return x.collected < y.collected;
        if (x.Closeness() != y.Closeness()) return x.Closeness() > y.Closeness();
        return x.taps.size() > y.taps.size();
    }
};

// Of two winning scripts, the one with fewer taps, then the sooner finish.
bool Better(const Course& a, const Course& b) {
    if (a.taps.size() != b.taps.size()) return a.taps.size() < b.taps.size();
    return a.wonAt < b.wonAt;
}

}  // namespace

Solver::Result Solver::Solve(const Options& options, std::string& error) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };

    // The board must load before any process is forked for it.
    if (!SolveRun::Begin(options.board, {}, error)) return {};

    std::deque<Course> courses;
    std::priority_queue<std::size_t, std::vector<std::size_t>, Later> waiting(Later{&courses});
    std::unordered_map<std::uint64_t, double> seen;
    Course start;
    start.branches.push_back({options.firstTap, 0, 0, 0});
    courses.push_back(start);
    waiting.push(0);

    Result result;
    ForkedWork work(std::max(1, options.processes));
    // Once a script wins, the search goes on a while for one with fewer taps
    // or an earlier finish: as long again as it took, within the budget.
    double deadline = options.maxSeconds;
    while (elapsed() < deadline) {
        while (work.HasRoom() && !waiting.empty()) {
            const Course& next = courses[waiting.top()];
            waiting.pop();
            if (!work.Start([&](int fd) { Expand(next, options, fd); })) {
                error = "cannot start a search process";
                return result;
            }
        }
        if (work.Running() == 0) {
            result.exhausted = !result.solution;
            break;
        }
        for (const std::string& line : work.Collect(20)) {
            Course course = Course::FromJson(nlohmann::json::parse(line));
            ++result.runs;
            if (course.goal) {
                if (!result.solution)
                    deadline = options.improve ? std::min(deadline, 2 * elapsed() + 1) : 0;
                if (!result.solution || Better(course, *result.solution)) result.solution = course;
                continue;
            }
            if (!result.best || course.collected > result.best->collected) result.best = course;
            if (static_cast<int>(course.taps.size()) >= options.maxTaps) continue;
            std::vector<Course::Branch> fresh;
            for (const Course::Branch& branch : course.branches) {
                auto [it, added] = seen.try_emplace(branch.fingerprint, branch.time);
                if (!added && it->second <= branch.time) continue;
                it->second = branch.time;
                fresh.push_back(branch);
            }
            if (fresh.empty()) continue;
            course.branches = std::move(fresh);
            courses.push_back(std::move(course));
            waiting.push(courses.size() - 1);
        }
    }
    work.StopAll();
    result.seconds = elapsed();
    return result;
}

std::string Solver::TimeText(double time) {
    // Down to the millisecond: still after the frame before, so the tap
    // lands in the same frame.
    const double ms = std::floor((time + 1e-6) * 1000);
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(3);
    text << ms / 1000;
    std::string written = text.str();
    while (written.back() == '0') written.pop_back();
    if (written.back() == '.') written.pop_back();
    return written;
}

std::string Solver::Script(const Course& solution, const std::string& board) {
    std::ostringstream script;
    script << "# " << board << ": won with " << solution.stars << " stars, " << solution.food
           << " food, score " << solution.score << ", at " << TimeText(solution.endTime) << " s\n";
    for (double tap : solution.taps) script << TimeText(tap) << '\n';
    return script.str();
}

}  // namespace taptail
