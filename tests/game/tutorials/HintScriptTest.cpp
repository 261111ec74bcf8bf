/*
 * Plays small boards built in code through the replay, then checks which hints show, which stay
 * silent and what they leave in the player's record. The tests add hints and other objects to one
 * shared frame of walls, start, star and exit. Play writes that board to a file and runs it under
 * a timed script, and Events picks the wanted kind out of the returned log. UserData is a single
 * shared instance, so what a test sets beforehand, or an earlier play leaves behind, decides what
 * the next play shows; the order of plays within a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/app/Replay.h"
#include "game/board/BoardsMapWriter.h"
#include "game/progress/LevelResult.h"
#include "game/progress/UserData.h"
#include "support/ScratchRecord.h"
#include "support/ScriptedRun.h"

namespace taptail {
namespace {

using testing::BoardsMapWriter;

// The hint scripts on small boards of their own: the snake leaves a start
// point at the bottom of the middle column, going up, and meets the zones
// in the order they are stacked above it.
class HintScriptTest : public ::testing::Test {
  protected:
    // The board is 9 by 16 tiles of 30 pixels, with y counted down from the top and walls one tile
    // thick. Start, star and exit share column 4, in rows 13, 3 and 1, so a snake that is never
    // turned eats the star on its way out. A hint in row 11 is met soon after the start.
    static BoardsMapWriter Board() {
        BoardsMapWriter board;
        board.Rect("Wall", 0, 0, 270, 30);
        board.Rect("Wall", 0, 450, 270, 30);
        board.Rect("Wall", 0, 30, 30, 420);
        board.Rect("Wall", 240, 30, 30, 420);
        board.Tile("StartPoint", 4, 13, {BoardsMapWriter::Property("direction", "string", "Top")});
        board.Tile("Star", 4, 3);
        board.Tile("EndPoint", 4, 1, {BoardsMapWriter::Property("direction", "string", "Down")});
        return board;
    }

    // A monster patrolling a short stretch to the left of the snake's column.
    static void AddMonster(BoardsMapWriter& board) {
        board.Tile("Monster", 1, 6,
                   {BoardsMapWriter::Property("direction", "string", "Right"),
                    BoardsMapWriter::Property("patrolRange", "float", 0.3)});
    }

    // Takes tile indices and stores the pixel corner: column 4, row 11 becomes x 120, y 330. The
    // tests leave the name empty, and the logged hint is still identified by its script.
    static void Hint(BoardsMapWriter& board, const std::string& script, int col, int row,
                     const std::string& name = "") {
        BoardsMapWriter::json hint = {{"name", name},
                                      {"type", "TutorialHint"},
                                      {"x", col * 30.0},
                                      {"y", row * 30.0},
                                      {"width", 30},
                                      {"height", 30},
                                      {"rotation", 0},
                                      {"visible", true},
                                      {"properties",
                                       {BoardsMapWriter::Property("script", "string", script),
                                        BoardsMapWriter::Property("text", "string", "Words.")}}};
        board.Add(hint);
    }

    Replay::Outcome Play(const BoardsMapWriter& board, const std::string& script,
                         double linger = 1) {
        const auto path = record_.directory() / "Hints.tmj";
        // The stream is a temporary, closed at the end of this statement, so the whole board is on
        // disk before the run opens it. The path is the same for every play, and a later board
        // replaces the earlier one.
        std::ofstream(path) << board.Text();
        Replay::Options options;
        options.board = path;
        options.linger = linger;
        options.maxSeconds = 60;
        return testing::RunScript(options, script);
    }

    // Keeps the order of the log. An event without a name still adds an empty string, so the size
    // of the result is right for nameless kinds too.
    static std::vector<std::string> Events(const Replay::Outcome& outcome,
                                           const std::string& kind) {
        std::vector<std::string> found;
        for (const auto& event : outcome.events)
            if (event["event"] == kind)
                found.push_back(event.contains("name") ? event["name"].get<std::string>()
                                                       : std::string());
        return found;
    }

    testing::ScratchRecord record_{"taptail-hints"};
    engine::LogCapture quiet_;
};

TEST_F(HintScriptTest, ATapPanelIsDismissedByATapThatDoesNotAlsoTurnTheSnake) {
    BoardsMapWriter board = Board();
    Hint(board, "Level1Tutorial", 1, 1);  // arms the first steps; never reached
    Hint(board, "Level1Tutorial41", 4, 11);
    // The tap at 0.5 starts the run and the one at 3 falls while the panel is up. If the panel let
    // that tap through, a turn would be logged and the snake would leave the column.
    const Replay::Outcome outcome = Play(board, "0.5\n3\n");
    EXPECT_EQ(Events(outcome, "hint"), (std::vector<std::string>{"Level1Tutorial41"}));
    EXPECT_TRUE(Events(outcome, "turn").empty());
    // The snake went on up the column to the star and the exit.
    EXPECT_TRUE(outcome.completed);
}

TEST_F(HintScriptTest, FirstStepsHintsStaySilentOnceTheFirstStepsAreDone) {
    UserData::Instance().SetCompleteTutorialPhase1(true);
    UserData::Instance().SetWasPlayedTutorial(true);
    BoardsMapWriter board = Board();
    Hint(board, "Level1Tutorial", 1, 1);
    // This hint lies in the snake's path, so its silence comes from the flags and not from being
    // missed. The script has no second tap that could dismiss a panel.
    Hint(board, "Level1Tutorial4", 4, 11);
    const Replay::Outcome outcome = Play(board, "0.5\n");
    EXPECT_TRUE(Events(outcome, "hint").empty());
    EXPECT_TRUE(outcome.completed);
}

TEST_F(HintScriptTest, TheLastLessonOffersToPlayAgainOrToCompleteTheFirstSteps) {
    BoardsMapWriter board = Board();
    Hint(board, "Level3Tutorial", 1, 1);  // puts the board in its tutorial
    Hint(board, "Level3Tutorial3", 4, 11);

    // This play has to come first: it leaves the first steps unfinished, which the second play
    // starts from, while the Complete button ends them.
    const Replay::Outcome again = Play(board, "0.5\n3 click Level3Tutorial3PlayAgain\n");
    // The board loads again, and the hint shows again on the new load.
    EXPECT_EQ(Events(again, "scene").size(), 2u);
    EXPECT_FALSE(UserData::Instance().CompleteTutorialPhase1());

    const Replay::Outcome done = Play(board, "0.5\n3 click Level3Tutorial3Complete\n");
    EXPECT_TRUE(done.completed);
    const UserData& record = UserData::Instance();
    EXPECT_TRUE(record.CompleteTutorialPhase1());
    EXPECT_TRUE(record.WasPlayedTutorial());
    EXPECT_TRUE(record.WasShowDied());
}

TEST_F(HintScriptTest, TheToolkitLessonGivesExactlyTwoHundredScoin) {
    // A start other than zero tells adding from overwriting: 207 is right, 200 would mean the old
    // amount was lost, and 407 that the gift came twice.
    UserData::Instance().SetEarnScoin(7);
    BoardsMapWriter board = Board();
    AddMonster(board);
    Hint(board, "Level6Tutorial", 4, 11);
    const Replay::Outcome outcome = Play(board, "0.5\n", 6);
    EXPECT_EQ(Events(outcome, "hint"), (std::vector<std::string>{"Level6Tutorial"}));
    EXPECT_EQ(UserData::Instance().EarnScoin(), 7 + 200);
}

TEST_F(HintScriptTest, TheMonsterHintWaitsForAMonsterAndShowsUntilTheMapMovesPastLevelFive) {
    BoardsMapWriter withoutMonster = Board();
    Hint(withoutMonster, "Level5Tutorial", 4, 11);
    EXPECT_TRUE(Events(Play(withoutMonster, "0.5\n"), "hint").empty());

    BoardsMapWriter board = Board();
    AddMonster(board);
    Hint(board, "Level5Tutorial", 4, 11);
    const std::string dismiss = "0.5\n3 click Level5TutorialButton\n";
    EXPECT_EQ(Events(Play(board, dismiss), "hint").size(), 1u);
    // The same play again: dismissing the panel doesn't mark this lesson as done, so the hint
    // comes back.
    EXPECT_EQ(Events(Play(board, dismiss), "hint").size(), 1u);
    // The map catches the flags up once the highest level reaches 5.
    UserData& record = UserData::Instance();
    // Gives the record a result for each of levels 1 to 5, to agree with the highest level set
    // next.
    for (int level = 1; level <= 5; ++level) record.MapsData().emplace_back(level, 100, 3);
    record.SetHightestLevel(5);
    Replay::Options map;
    map.scene = "MapSelect";
    map.maxSeconds = 1;
    std::string error;
    ASSERT_TRUE(Replay::Run(map, error)) << error;
    // Asserted, not just expected, because the silence checked below means something only if the
    // map has set this flag.
    ASSERT_TRUE(UserData::Instance().CompleteTutorialPhase2());
    EXPECT_TRUE(Events(Play(board, "0.5\n"), "hint").empty());
}

TEST_F(HintScriptTest, AutoPlayTurnsTheSnakeEveryTwoSecondsByItself) {
    BoardsMapWriter board = Board();
    // A point object without size, at the middle of the corner tile and so inside the wall. The
    // snake doesn't have to touch it for the turns to begin.
    board.Add({{"name", ""},
               {"type", "AutoPlayGame"},
               {"x", 15.0},
               {"y", 15.0},
               {"width", 0},
               {"height", 0},
               {"point", true},
               {"rotation", 0},
               {"visible", true}});
    const Replay::Outcome outcome = Play(board, "0.5\n", 0);
    std::vector<double> turns;
    for (const auto& event : outcome.events)
        if (event["event"] == "turn") turns.push_back(event["t"]);
    // The first timer's end starts the run, as a tap would; each later one turns.
    ASSERT_GE(turns.size(), 3u);
    // Compares neighbours, so the time of the first turn doesn't matter. The size check above
    // keeps this loop from passing on an empty list.
    for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_NEAR(turns[i] - turns[i - 1], 2, 0.05);
}

}  // namespace
}  // namespace taptail
