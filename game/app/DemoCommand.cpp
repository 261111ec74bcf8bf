/*
 * Plays a fixed script of turns and growth on an empty board and prints the board at intervals.
 * RunDemo owns the engine and steps it by a constant frame time, so the run does not depend on how
 * fast the machine is. In each frame the due script steps come first, then a drawing if one is
 * due, then the tick that moves the game on.
 */
#include "game/app/DemoCommand.h"

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/app/CommandLine.h"
#include "game/core/Common.h"
#include "game/core/EmptyBoard.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"

namespace taptail {
namespace {

// The board drawn as cells of one snake spacing.
constexpr int kDemoColumns = 13;
// Both sides are odd, so the origin has a cell of its own in the middle: column 6 of 0 to 12 and
// row 8 of 0 to 16.
constexpr int kRows = 17;
constexpr double kFrame = 1.0 / Settings::TargetFrameRate;

struct Step {
    double at;  // seconds of game time
    enum { TurnRight, TurnLeft, Grow } action;
};

// A lap round a square, growing on the way.
const std::vector<Step> kScript = {
    {2.0, Step::Grow},       {6.0, Step::TurnRight},  {9.0, Step::Grow},
    {12.0, Step::TurnRight}, {18.0, Step::TurnRight}, {24.0, Step::TurnRight},
};
// Leaves six seconds after the fourth right turn, the one that brings the snake back to its first
// heading.
constexpr double kDuration = 30.0;
constexpr double kDrawEvery = 3.0;

// Rows are counted downwards while y grows upwards, hence the subtraction: a piece 2 cells left
// and 3 up lands in column 4, row 5. Pieces outside the grid are left out, and where two share a
// cell the later one shows.
void Draw(std::ostream& out, const EmptyBoard& board, double seconds) {
    std::vector<std::string> rows(kRows, std::string(kDemoColumns, '.'));
    const float cell = Settings::SnakeComponentSpace;
    bool head = true;
    for (const SnakeSegment* piece : board.Pieces()) {
        const engine::Vec3 p = piece->transform().position();
        const int column = static_cast<int>(std::lround(p.x / cell)) + kDemoColumns / 2;
        const int row = kRows / 2 - static_cast<int>(std::lround(p.y / cell));
        if (column >= 0 && column < kDemoColumns && row >= 0 && row < kRows)
            rows[row][column] = head ? '@' : 'o';
        head = false;
    }
    out << "t = " << seconds << " s, " << board.snake->childList.size() << " segments\n";
    for (const std::string& row : rows) out << "  " << row << '\n';
}

}  // namespace

int RunDemo(std::ostream& out) {
    out << "Headless demonstration: the snake on an empty board, run on the virtual clock "
           "and drawn as text.\n\n";
    // The empty board has no start or end point, which the level flow
    // rightly reports; the demonstration shows the snake, not those lines.
    const engine::Log::Sink previous = engine::Log::SetSink(&engine::Log::Discard);
    engine::Engine engine;
    EmptyBoard board = EmptyBoard::Build(engine);
    // A frame of no length gives the new board one pass through the engine before play starts,
    // with the clock still at 0.
    engine.Tick(0);
    board.common->isGameStart = true;

    std::size_t next = 0;
    double nextDraw = 0;
    while (engine.time().time < kDuration) {
        const double now = engine.time().time;
        // A loop, so that steps falling due in the same frame all run. The script must be sorted
        // by time, as a step waits for the ones listed before it.
        while (next < kScript.size() && kScript[next].at <= now) {
            switch (kScript[next].action) {
                case Step::TurnRight:
                    board.snake->TurnRight();
                    break;
                case Step::TurnLeft:
                    board.snake->TurnLeft();
                    break;
                case Step::Grow:
                    board.snake->AddChild();
                    break;
            }
            ++next;
        }
        if (now >= nextDraw) {
            // Labelled with the planned time, so the captions read 0, 3, 6 and so on even when the
            // frame falls slightly later. The last is 27, because the run ends at 30.
            Draw(out, board, nextDraw);
            nextDraw += kDrawEvery;
        }
        engine.Tick(kFrame);
    }
    out << (board.common->isCantMove ? "The snake hit itself.\n" : "The snake lapped the board.\n");
    // The sink is shared by the whole program, so every way out after the change must restore it
    // or later log lines would be lost.
    engine::Log::SetSink(previous);
    return 0;
}

void AddDemoCommand(CommandLine& commandLine) {
    commandLine.AddCommand("demo", "Run the headless demonstration of the snake",
                           [] { return RunDemo(std::cout); });
}

}  // namespace taptail
