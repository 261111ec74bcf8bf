/*
 * Builds small boards in code, has Solver search for tap times that win them, and replays the
 * script it prints to confirm the win with all stars. A found solution is then handed to
 * TapWindows, which measures how far each tap can shift in time; the test checks those limits by
 * replaying the board with one tap moved. The fixture supplies the scratch folder, the search
 * options and a log capture that lasts for the whole test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "game/app/Replay.h"
#include "game/app/Solver.h"
#include "game/app/TapWindows.h"
#include "game/board/BoardsMapWriter.h"
#include "game/board/LevelFiles.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

using testing::BoardsMapWriter;

// Wraps the direction in a list of one property, the form in which Tile takes an object's
// properties.
BoardsMapWriter::json Facing(const std::string& direction) {
    return {BoardsMapWriter::Property("direction", "string", direction)};
}

// A walled board of one section with its start on the left, going up.
BoardsMapWriter WalledBoard(int startRow = 13) {
    // Rect takes a position and size in map units, Tile a column and a row. With cells of 30
    // units, this frame of walls leaves columns 1 to 7 and rows 1 to 14 free.
    BoardsMapWriter board;
    board.Rect("Wall", 0, 0, 270, 30);
    board.Rect("Wall", 0, 450, 270, 30);
    board.Rect("Wall", 0, 30, 30, 420);
    board.Rect("Wall", 240, 30, 30, 420);
    board.Tile("StartPoint", 1, startRow, Facing("Top"));
    return board;
}

// Two rooms: the right one, with two stars and the end point, is reached
// through a teleport at the top of the left one.
BoardsMapWriter TeleportBoard() {
    BoardsMapWriter board = WalledBoard();
    // Fills column 4 from the top wall to the bottom one, so the teleport is the only way into the
    // right room.
    board.Rect("Wall", 120, 30, 30, 420);
    board.Tile("Star", 1, 8);
    board.Tile("TeleportA", 1, 3,
               {BoardsMapWriter::Property("group", "int", 0),
                BoardsMapWriter::Property("direction", "string", "Top")});
    // The shared group 0 pairs this end with TeleportA. It faces up in column 6, below the stars
    // in rows 9 and 6 of the same column.
    board.Tile("TeleportB", 6, 12,
               {BoardsMapWriter::Property("group", "int", 0),
                BoardsMapWriter::Property("direction", "string", "Top")});
    board.Tile("Star", 6, 9);
    board.Tile("Star", 6, 6);
    board.Tile("EndPoint", 7, 3, Facing("Left"));
    return board;
}

// The way down the right side is shut by a gate that its switch, on the top
// row, swings open.
BoardsMapWriter GateBoard() {
    BoardsMapWriter board = WalledBoard(7);
    // Fills row 9 from column 1 to 6, which leaves column 7 as the one way down. The start in row
    // 7 is above it, the last star and the end point below.
    board.Rect("Wall", 30, 270, 180, 30);
    board.Tile("Star", 1, 5);
    board.Tile("Star", 4, 2);
    // The gate's point is the lower right corner of that wall: 30 + 180 = 210 and 270 + 30 = 300.
    // Its arm of one tile spans the gap of 30 units.
    const int gate = board.Add({{"name", ""},
                                {"type", "GateCorner"},
                                {"x", 210},
                                {"y", 300},
                                {"point", true},
                                {"rotation", 0},
                                {"visible", true},
                                {"properties", {BoardsMapWriter::Property("armTiles", "int", 1)}}});
    // The switch refers to the gate by object id, so the gate has to be added first to have one.
    board.Tile("GateCornerRemote", 6, 2, {BoardsMapWriter::Property("gate", "object", gate)});
    board.Tile("Star", 7, 12);
    board.Tile("EndPoint", 4, 13, Facing("Right"));
    return board;
}

// A patrol sweeps the top row the snake has to cross.
BoardsMapWriter MonsterBoard() {
    BoardsMapWriter board = WalledBoard();
    board.Tile("Star", 1, 6);
    board.Tile("Star", 4, 2);
    // Starts right above the star in column 4, row 2 and moves down over it, so the moment at
    // which the snake crosses matters.
    board.Tile("Monster", 4, 1,
               {BoardsMapWriter::Property("direction", "string", "Down"),
                BoardsMapWriter::Property("patrolRange", "float", 1.5),
                BoardsMapWriter::Property("timeToMove", "float", 2.0)});
    board.Tile("Star", 7, 9);
    board.Tile("EndPoint", 7, 13, Facing("Top"));
    return board;
}

// A tussock on the way up holds the snake until a tap sends it on.
BoardsMapWriter TussockBoard() {
    BoardsMapWriter board = WalledBoard();
    board.Tile("Tussock", 1, 9);
    board.Tile("Star", 1, 5);
    board.Tile("Star", 4, 1);
    board.Tile("Star", 7, 6);
    board.Tile("EndPoint", 7, 13, Facing("Top"));
    return board;
}

class SolverTest : public ::testing::Test {
  protected:
    std::filesystem::path Write(const BoardsMapWriter& board, const std::string& name) {
        const auto path = record_.directory() / name;
        std::ofstream(path) << board.Text();
        return path;
    }

    Solver::Options Options(const std::filesystem::path& board) {
        Solver::Options options;
        options.board.board = board;
        // Far more than a search here needs, so that a slow machine (a
        // sanitizer build, a loaded one) still finds what a fast one does.
        options.maxSeconds = 120;
        // The tests ask that a solution wins, not that it is the best one.
        options.improve = false;
        options.scratch = record_.directory();
        return options;
    }

    // The script the solver prints, replayed as the game would play it.
    Replay::Outcome Replayed(const std::filesystem::path& board, const Course& solution) {
        std::string error;
        // Goes through the printed text instead of using the tap times directly, so a time that is
        // written badly shows up as a lost replay.
        auto script = TapScript::Parse(Solver::Script(solution, "board"), error);
        EXPECT_TRUE(script) << error;
        Replay::Options options;
        options.board = board;
        options.taps = script.value_or(TapScript{});
        auto outcome = Replay::Run(options, error);
        EXPECT_TRUE(outcome) << error;
        return outcome.value_or(Replay::Outcome{});
    }

    taptail::testing::ScratchRecord record_{"taptail-solver"};
    engine::LogCapture quiet_;
};

// The board is held as a function, so it is built when its test runs, not when the tests are
// registered. The name serves as both file name and test name, and for the latter GoogleTest
// allows only letters, digits and underscores.
struct SmallBoard {
    const char* name;
    BoardsMapWriter (*make)();
};

// Adds the parameter on top of SolverTest, which stays usable for the plain TEST_F cases below.
class SolverBoardTest : public SolverTest, public ::testing::WithParamInterface<SmallBoard> {};

TEST_P(SolverBoardTest, FindsAScriptThatWinsWithAllStars) {
    const auto board = Write(GetParam().make(), std::string(GetParam().name) + ".tmj");
    // Both ways of getting back to an earlier point of the search have to solve every board by
    // themselves.
    for (const Solver::Prefix prefix : {Solver::Prefix::Fork, Solver::Prefix::Replay}) {
        Solver::Options options = Options(board);
        options.prefix = prefix;
        std::string error;
        const Solver::Result result = Solver::Solve(options, error);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_TRUE(result.solution) << "no solution after " << result.runs << " runs";
        EXPECT_GE(result.solution->taps.size(), 2u);
        const Replay::Outcome outcome = Replayed(board, *result.solution);
        EXPECT_TRUE(outcome.completed);
        // Each of the four boards holds exactly three stars.
        EXPECT_EQ(outcome.stars, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, SolverBoardTest,
                         ::testing::Values(SmallBoard{"Teleport", TeleportBoard},
                                           SmallBoard{"Gate", GateBoard},
                                           SmallBoard{"Monster", MonsterBoard},
                                           SmallBoard{"Tussock", TussockBoard}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolverTest, SaysSoWhenNoScriptCanWin) {
    BoardsMapWriter board = WalledBoard();
    // Fills row 10 across the whole inside of the board. The start in row 13 is below it, the star
    // and the end point above.
    board.Rect("Wall", 30, 300, 210, 30);  // shuts the start in
    board.Tile("Star", 4, 4);
    board.Tile("EndPoint", 4, 2, Facing("Down"));
    Solver::Options options = Options(Write(board, "Shut.tmj"));
    std::string error;
    const Solver::Result result = Solver::Solve(options, error);
    // A board that cannot be won is a result, not an error. The exhausted flag tells a search that
    // tried everything from one that ran out of time.
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_FALSE(result.solution);
    EXPECT_TRUE(result.exhausted);
}

TEST_F(SolverTest, RefusesABoardThatDoesNotLoad) {
    Solver::Options options = Options(record_.directory() / "Missing.tmj");
    std::string error;
    EXPECT_FALSE(Solver::Solve(options, error).solution);
    EXPECT_FALSE(error.empty());
}

// A tap runs in the first frame at or after its time, so the text may fall a little short of the
// frame time but must not pass it. 1551 / 60 is exactly 25.85 and needs no cutting; 1 / 60 is
// 0.01666... and is cut to 0.016.
TEST(SolverTimeText, WritesTimesThatLandInTheirFrame) {
    EXPECT_EQ(Solver::TimeText(14.0), "14");
    EXPECT_EQ(Solver::TimeText(15.5), "15.5");
    EXPECT_EQ(Solver::TimeText(1551.0 / 60), "25.85");
    EXPECT_EQ(Solver::TimeText(1.0 / 60), "0.016");  // not 0.017, the frame after
}

// The windows of a known solution: each holds its tap, its edges still win
// and the frames just past them do not.
TEST_F(SolverTest, MeasuresTheWindowsOfAKnownSolution) {
    const auto board = Write(MonsterBoard(), "Monster.tmj");
    Solver::Options search = Options(board);
    std::string error;
    const auto found = Solver::Solve(search, error).solution;
    ASSERT_TRUE(found) << error;

    TapWindows::Options options;
    options.board.board = board;
    options.reach = 0.5;
    for (std::size_t i = 0; i < found->taps.size(); ++i) {
        TapScript::Tap tap;
        tap.time = found->taps[i];
        tap.line = static_cast<int>(i + 1);
        options.board.taps.taps.push_back(tap);
    }
    const auto report = TapWindows::Measure(options, error);
    ASSERT_TRUE(report) << error;
    ASSERT_EQ(report->windows.size(), found->taps.size());
    EXPECT_EQ(report->stars, 3);
    // The run goes on after the last tap until the snake reaches the end point.
    EXPECT_GT(report->parTime, found->taps.back());

    auto wins = [&](std::size_t tap, double frameTime) {
        // Works on a copy, so each call shifts a single tap and leaves the others at their solved
        // times.
        Replay::Options moved = options.board;
        // Aims 4 ms ahead of the frame, so rounding cannot push the tap into the next one. Frames
        // are about 16.7 ms apart: for a frame at 1.0 the tap is due at 0.996, well after the
        // previous frame at 0.983.
        moved.taps.taps[tap].time = frameTime - 0.004;
        const auto outcome = Replay::Run(moved, error);
        return outcome && outcome->completed && outcome->stars == 3;
    };
    for (std::size_t i = 0; i < report->windows.size(); ++i) {
        const TapWindows::Window& w = report->windows[i];
        SCOPED_TRACE("tap " + std::to_string(i + 1));
        EXPECT_LE(w.earliest, w.time);
        EXPECT_GE(w.latest, w.time);
        // Both edge frames count as part of the window, hence the extra frame: edges 5 frames
        // apart cover 6 frames, or 0.1 seconds, and a window of one frame lasts 1 / 60.
        EXPECT_NEAR(w.seconds, w.latest - w.earliest + 1.0 / 60, 1e-9);
        EXPECT_TRUE(wins(i, w.earliest));
        EXPECT_TRUE(wins(i, w.latest));
        // A window that is open on a side has no losing frame known there, so only closed edges
        // are tested one frame further out.
        if (!w.openBefore) {
            EXPECT_FALSE(wins(i, w.earliest - 1.0 / 60));
        }
        if (!w.openAfter) {
            EXPECT_FALSE(wins(i, w.latest + 1.0 / 60));
        }
    }
    EXPECT_EQ(report->Smallest()->seconds,
              std::min_element(report->windows.begin(), report->windows.end(),
                               [](const auto& a, const auto& b) { return a.seconds < b.seconds; })
                  ->seconds);
}

TEST_F(SolverTest, MeasuresOnlyScriptsThatWin) {
    TapWindows::Options options;
    options.board.board = Write(MonsterBoard(), "Monster.tmj");
    std::string error;
    // A valid script with just one tap: it parses and plays, but leaves the board unwon, so there
    // is no win to measure around.
    auto script = TapScript::Parse("0.5\n", error);
    ASSERT_TRUE(script) << error;
    options.board.taps = *script;
    EXPECT_FALSE(TapWindows::Measure(options, error));
    EXPECT_NE(error.find("does not win"), std::string::npos);
}

}  // namespace
}  // namespace taptail
