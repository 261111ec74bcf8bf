#pragma once

#include <string>
#include <vector>

namespace bench {

// One figure of the performance goals, measured now.
struct GoalRow {
    std::string what;
    std::string now;
    std::string goal;
    bool met = false;
};

// Every figure is measured in interleaved rounds and reported as a median;
// ratios compare what was measured in the same rounds.
//
// Whole runs of the game's executable: start-up, replay speed and memory.
// A child's peak memory counts the memory of the process that started it
// (the kernel keeps the largest resident set across fork and exec), so these
// run while this process is still small.
std::vector<GoalRow> MeasureProcessGoals();
// The engine's step against raw Box2D, and software frames.
std::vector<GoalRow> MeasureInProcessGoals();

void PrintGoals(const std::vector<GoalRow>& rows);

}  // namespace bench
