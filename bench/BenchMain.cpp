// The benchmarks, then the table of performance goals beside what they
// measure now. --goals-only skips the benchmarks, --no-goals the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GoalTable.h"

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    // Removes the flag it finds, because ReportUnrecognizedArguments would otherwise reject it and
    // end the run with 1. The search starts past the program name.
    const auto take = [&](const std::string& flag) {
        const auto found = std::find(arguments.begin() + 1, arguments.end(), flag);
        if (found == arguments.end()) return false;
        arguments.erase(found);
        return true;
    };
    const bool goalsOnly = take("--goals-only");
    const bool noGoals = take("--no-goals");
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    std::vector<bench::GoalRow> goals;
    // Comes before the benchmarks, which may enlarge this process and so raise the peaks read for
    // its children.
    if (!noGoals) goals = bench::MeasureProcessGoals();
    if (!goalsOnly) benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (noGoals) return 0;
    // Appended after the process rows, so the table holds both kinds even with --goals-only.
    for (bench::GoalRow& row : bench::MeasureInProcessGoals()) goals.push_back(std::move(row));
    bench::PrintGoals(goals);
    return 0;
}
