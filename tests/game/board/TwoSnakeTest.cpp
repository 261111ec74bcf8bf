/*
 * Drives a board with two snakes through whole frames of the engine and reads the outcome from the
 * snakes, the input controller and the level state. The fixture writes a small map, parses it,
 * builds the scene and runs one frame before it looks anything up. Both snakes hear the same taps
 * and share one Common, while turn spacing, helmet and body belong to each snake. Many tests
 * therefore change one flag or place one object by hand, let time run, and check that the other
 * snake is left alone. The last test needs no scene and only examines what the parser reports.
 */
#include <gtest/gtest.h>

#include "support/ScratchRecord.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardFile.h"
#include "game/board/BoardsMapWriter.h"
#include "game/board/FoodController.h"
#include "game/board/HelmetController.h"
#include "game/board/LevelScene.h"
#include "game/board/RockController.h"
#include "game/core/Common.h"
#include "game/core/FemaleInputController.h"
#include "game/core/FemaleSnake.h"
#include "game/core/GameManager.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"
#include "game/util/SceneObjectHelper.h"
#include "support/Frames.h"
#include "support/Tolerance.h"

namespace taptail {
namespace {

using testing::BoardsMapWriter;
using P = BoardsMapWriter;

using testing::kFrame;
using testing::kTolerance;

// Column and row of a tile -> the world centre of that tile on a 9 x 16 board.
engine::Vec2 TileCentre(int col, int row) {
    // A tile is 30 pixels, 100 pixels make one world unit, and the board is centred on the origin.
    // Half the board is 135 by 240 pixels, and rows count downwards while world y goes up, hence
    // the subtraction. Tile (6, 14) gives (180 + 15 - 135) / 100 = 0.6 and (240 - 435) / 100 =
    // -1.95.
    return {(static_cast<float>(col) * 30 + 15 - 135) / 100,
            (240 - (static_cast<float>(row) * 30 + 15)) / 100};
}

// A two-snake board built as the game builds it: the player leaves at the
// bottom left, the second snake (grown by one) at the bottom right, both
// facing up; the way out is at the top.
class TwoSnakeTest : public ::testing::Test {
  protected:
    // Fatal assertions can't be used in a constructor, so a refused board is reported with EXPECT
    // and the build step is skipped. The frame has to run before the lookups, because the tests
    // expect both snakes to be standing on the board already.
    TwoSnakeTest() {
        BoardsMapWriter writer;
        writer.Tile("StartPoint", 2, 14, {P::Property("direction", "string", "Top")});
        writer.Tile("FemaleStartPoint", 6, 14,
                    {P::Property("direction", "string", "Top"), P::Property("growth", "int", 1)});
        writer.Tile("EndPoint", 4, 1, {P::Property("direction", "string", "Down")});
        writer.Tile("Star", 0, 0);
        const BoardLoadResult result = BoardFile::Parse(writer.Text(), "two.tmj");
        EXPECT_TRUE(result.board.has_value());
        if (result.board) LevelScene::Build(engine_, *result.board);
        engine_.Tick(kFrame);
        common_ = Common::ShareInstance();
        player_ = MySnake::InScene(engine_.scene());
        female_ = engine_.scene()
                      .FindWithTag(Settings::FemaleSnakeHolderTag)
                      ->GetComponentInChildren<FemaleSnake>();
        femaleInput_ = female_->gameObject().GetComponent<FemaleInputController>();
    }

    // Adding 0.5 before the cast rounds to the nearest whole frame; plain truncation could lose
    // one when the division lands just under an integer.
    void RunSeconds(double seconds) {
        engine_.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame);
    }
    // Both phases are queued before any frame runs, and two frames follow so that the press and
    // the release are both handled before the caller checks anything.
    void Tap() {
        const engine::Vec2 centre{270, 480};
        engine_.input().InjectTouch(0, engine::TouchPhase::Began, centre);
        engine_.input().InjectTouch(0, engine::TouchPhase::Ended, centre);
        engine_.RunFrames(2, kFrame);
    }
    // Brings the angle into one range, so that turns that add up past a full circle still compare
    // with the Direction constants.
    static float Rotation(const engine::Behaviour& head) {
        return engine::NormalizeDegrees(head.transform().rotationZ());
    }
    int FemaleCorners() {
        return static_cast<int>(
            engine_.scene().FindGameObjectsWithTag(Settings::FemaleSnakeCorner).size());
    }
    double now() { return engine_.time().time; }

    // Members are destroyed in reverse order, so the engine goes before the record it may still
    // use.
    testing::ScratchRecord record_{"taptail-two"};  // first: outlives the engine
    engine::Engine engine_;
    Common* common_ = nullptr;
    MySnake* player_ = nullptr;
    FemaleSnake* female_ = nullptr;
    FemaleInputController* femaleInput_ = nullptr;
};

// The head stands one spacing of 0.3 above the hole and the tail 0.6 below it. With the hole at y
// = -1.95 that is -1.65 and -2.55, a distance of 0.9, or three spacings for three segments. The
// player's x is checked too, to show that each snake took its own start point.
TEST_F(TwoSnakeTest, TheSecondSnakeStandsAtItsHoleGrownByTheBoard) {
    const engine::Vec2 hole = TileCentre(6, 14);
    EXPECT_NEAR(female_->transform().position().x, hole.x, kTolerance);
    EXPECT_NEAR(female_->transform().position().y, hole.y + 0.3f, kTolerance);
    ASSERT_EQ(female_->childList.size(), 3u);
    const engine::Vec3 tail = female_->lastChild->transform().position();
    EXPECT_NEAR(tail.y, hole.y - 0.6f, kTolerance);
    EXPECT_TRUE(female_->lastChild->GetComponent<SnakeSegment>()->isTail);
    EXPECT_NEAR(player_->transform().position().x, TileCentre(2, 14).x, kTolerance);
}

// The starting tap must not count as a turn. Both heads still face up, nothing is left waiting for
// the spacing to pass, and no corner marker was dropped.
TEST_F(TwoSnakeTest, TheFirstTapStartsTheRunAndOnlyArmsTheSecondSnake) {
    Tap();
    EXPECT_TRUE(common_->isGameStart);
    EXPECT_TRUE(female_->isStart);
    EXPECT_FALSE(femaleInput_->isWaitToTurn);
    EXPECT_NEAR(Rotation(*female_), Settings::Direction::Up, kTolerance);
    EXPECT_NEAR(Rotation(*player_), Settings::Direction::Up, kTolerance);
    EXPECT_EQ(FemaleCorners(), 0);
}

// The second snake keeps its own turn clock. The forced turn takes it from up to right, and a tap
// about 0.2 seconds later is too early for it, so the turn is held back until 0.4 seconds have
// passed. The player has not turned lately and goes left at once, which shows that neither the
// side nor the spacing is shared.
TEST_F(TwoSnakeTest, OneTapTurnsBothSnakesEachAfterItsOwnSpacing) {
    Tap();
    RunSeconds(0.5);
    // Reverse food has flipped the player's side; the second snake keeps its own.
    common_->isTurnRight = false;
    // A forced turn has just turned the second snake: its spacing runs from now.
    femaleInput_->TurnDirection(true);
    // Taken right after the forced turn and before any frame runs, so the spacing is measured from
    // the turn itself.
    const double forced = now();
    RunSeconds(0.2);
    Tap();
    EXPECT_NEAR(Rotation(*player_), Settings::Direction::Left, kTolerance);
    EXPECT_NEAR(Rotation(*female_), Settings::Direction::Right, kTolerance);
    EXPECT_TRUE(femaleInput_->isWaitToTurn);

    // The held turn goes through without another tap, taking the head from right to down. The
    // player stays left, so the one tap is not spent twice on it.
    engine_.RunUntil([&] { return !femaleInput_->isWaitToTurn; }, 1, kFrame);
    // Turns happen on frame boundaries, so the wait may miss 0.4 seconds by up to one frame; the
    // tiny extra absorbs rounding in the summed time.
    EXPECT_NEAR(now() - forced, 0.4, kFrame + 1e-6);
    EXPECT_NEAR(Rotation(*female_), Settings::Direction::Down, kTolerance);
    EXPECT_NEAR(Rotation(*player_), Settings::Direction::Left, kTolerance);
    // Each turn with a body behind it leaves a marker at the bend.
    EXPECT_EQ(FemaleCorners(), 2);
}

TEST_F(TwoSnakeTest, TapsOnAPausedBoardTurnNeitherSnake) {
    Tap();
    RunSeconds(0.5);
    // Pointers to members let one loop raise each flag on its own, so either of them must be
    // enough to block a tap.
    const auto pause = {&Common::isGamePause, &Common::isGateTurning};
    for (bool Common::*flag : pause) {
        common_->*flag = true;
        Tap();
        common_->*flag = false;
        EXPECT_NEAR(Rotation(*female_), Settings::Direction::Up, kTolerance);
        EXPECT_NEAR(Rotation(*player_), Settings::Direction::Up, kTolerance);
        // The tap is dropped, not stored: a turn still waiting here would fire once the board runs
        // again.
        EXPECT_FALSE(femaleInput_->isWaitToTurn);
    }
}

// The tap is used up by leaving the tussock. It clears the flag, and both heads keep facing up
// even though the run has started and the turn spacing has passed.
TEST_F(TwoSnakeTest, ATapThatLeavesATussockTurnsNeitherSnake) {
    Tap();
    RunSeconds(0.5);
    common_->isInTussock = true;
    Tap();
    EXPECT_FALSE(common_->isInTussock);
    EXPECT_NEAR(Rotation(*female_), Settings::Direction::Up, kTolerance);
    EXPECT_NEAR(Rotation(*player_), Settings::Direction::Up, kTolerance);
}

// The head is set down on a tail instead of being steered there, so the result depends on the
// contact alone. isSurvivalSnake is not set here, and the lost life ends the game as well.
TEST_F(TwoSnakeTest, TheSecondHeadTouchingEitherSnakesBodyLosesTheLife) {
    const struct {
        const char* name;
        bool ownBody;
    } cases[] = {{"its own tail", true}, {"the player's tail", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves the flags of a lost life raised. Without clearing them the checks
        // below would pass even if the second contact did nothing.
        common_->isCantMove = false;
        common_->isGameOver = false;
        common_->isGameStart = true;
        engine::GameObject& tail = c.ownBody ? *female_->lastChild : *player_->lastChild;
        const engine::Vec3 at = tail.transform().position();
        female_->transform().SetPosition({at.x, at.y, 0});
        RunSeconds(0.1);
        EXPECT_TRUE(common_->isCantMove);
        EXPECT_TRUE(common_->isGameOver);
        // Put it back for the next case.
        female_->transform().SetPosition({TileCentre(6, 14).x, 0, 0});
        RunSeconds(0.1);
    }
}

// No tap comes first, so the snake stands still facing up and the new segments can be measured
// straight down. While the flag is up both requests are only counted; one frame after it drops,
// the list goes from 3 to 5 and the count returns to 0.
TEST_F(TwoSnakeTest, GrowthWaitsWhileTheTailIsAtACornerThenComesAllAtOnce) {
    common_->isFemaleTailReachedCorner = true;
    female_->AddChild();
    female_->AddChild();
    RunSeconds(0.1);
    EXPECT_EQ(female_->childList.size(), 3u);
    EXPECT_EQ(female_->pendingAddChildCount, 2);
    common_->isFemaleTailReachedCorner = false;
    engine_.Tick(kFrame);
    EXPECT_EQ(female_->childList.size(), 5u);
    EXPECT_EQ(female_->pendingAddChildCount, 0);
    // The new tail hangs one spacing behind the old one, facing the same way.
    const engine::Vec3 last = female_->childList[4]->transform().position();
    const engine::Vec3 before = female_->childList[3]->transform().position();
    EXPECT_NEAR(before.y - last.y, 0.3f, kTolerance);
}

// The same rule as in the test above, but here the game raises and lowers the flag itself: the
// second tap leaves a marker, and the tail reaches it some time later.
TEST_F(TwoSnakeTest, ATailReachingItsBendHoldsGrowthUntilTheMarkerGoes) {
    Tap();
    RunSeconds(0.5);
    Tap();
    ASSERT_EQ(FemaleCorners(), 1);
    // The wait has a limit, so a tail that fails to reach the bend ends the test instead of
    // hanging it.
    ASSERT_TRUE(engine_.RunUntil([&] { return common_->isFemaleTailReachedCorner; }, 10, kFrame));
    female_->AddChild();
    engine_.Tick(kFrame);
    EXPECT_EQ(female_->childList.size(), 3u);
    EXPECT_EQ(female_->pendingAddChildCount, 1);

    // Growth is taken up in a frame's update, so one more frame runs after the flag falls before
    // the segments are counted.
    ASSERT_TRUE(engine_.RunUntil([&] { return !common_->isFemaleTailReachedCorner; }, 5, kFrame));
    engine_.Tick(kFrame);
    EXPECT_EQ(FemaleCorners(), 0);
    ASSERT_EQ(female_->childList.size(), 4u);
    // Round the bend: the new tail hangs behind the old one, facing right like it.
    const engine::Transform& oldTail = female_->childList[2]->transform();
    const engine::Transform& newTail = female_->childList[3]->transform();
    EXPECT_NEAR(engine::NormalizeDegrees(newTail.rotationZ()), Settings::Direction::Right,
                kTolerance);
    // The snake now runs to the right, so the spacing shows in x and the two tails share the same
    // y. The tolerance is wider than elsewhere because these segments have travelled round a
    // corner.
    EXPECT_NEAR(oldTail.position().x - newTail.position().x, 0.3f, 0.01f);
    EXPECT_NEAR(oldTail.position().y, newTail.position().y, 0.01f);
}

// The food lies 0.3 straight ahead of the second head, so only that snake meets it. It grows from
// 3 to 4 while the player keeps its 2, yet score and foodEat go to the shared level state.
TEST_F(TwoSnakeTest, FoodTheSecondHeadEatsGrowsItAndCountsForTheLevel) {
    Tap();
    engine::GameObject& food = engine_.scene().CreateObject("Food");
    food.SetTag(Settings::FoodTag);
    const engine::Vec3 head = female_->transform().position();
    food.transform().SetPosition({head.x, head.y + 0.3f, 0});
    food.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.1f, 0.1f});
    food.AddComponent<FoodController>();
    RunSeconds(2);
    EXPECT_EQ(female_->childList.size(), 4u);
    EXPECT_EQ(player_->childList.size(), 2u);
    EXPECT_EQ(common_->score, Settings::FoodScore);
    EXPECT_EQ(common_->foodEat, 1);
}

// The two flags of the same name are separate: the one on FemaleSnake is set and the one on
// Common, which belongs to the player, stays down. The helmet lies 0.3 ahead and the rock 0.9, so
// the helmet is met first.
TEST_F(TwoSnakeTest, AHelmetTheSecondHeadTakesIsItsOwnAndBreaksARockForIt) {
    Tap();
    const engine::Vec3 head = female_->transform().position();
    // The return type is spelled out because a deduced one would drop the reference, and the
    // components must be added to the object in the scene.
    const auto place = [&](const char* name, float ahead) -> engine::GameObject& {
        engine::GameObject& object = engine_.scene().CreateObject(name);
        object.transform().SetPosition({head.x, head.y + ahead, 0});
        object.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.1f, 0.1f});
        return object;
    };
    place("Helmet", 0.3f).AddComponent<HelmetController>();
    place("Rock", 0.9f).AddComponent<RockController>();
    // Long enough to take the helmet and short enough that it is still worn. By the second check,
    // 6 seconds in, the helmet and the rock are gone and the snake can still move.
    RunSeconds(2.5);
    EXPECT_TRUE(female_->isHaveHelmet);
    EXPECT_FALSE(common_->isHaveHelmet);
    RunSeconds(3.5);
    EXPECT_FALSE(female_->isHaveHelmet);
    EXPECT_FALSE(common_->isCantMove);
    EXPECT_FALSE(engine_.scene().Find("Rock"));
}

// Puts the second snake into every state the reset has to undo: turned, grown, with growth
// pending, wearing a helmet and with a marker on the board. With isSurvivalSnake set, the crash
// costs a life without ending the game, so the next tap can restore the board.
TEST_F(TwoSnakeTest, TheBoardResetPutsTheSecondSnakeBackUnarmed) {
    common_->isSurvivalSnake = true;
    Tap();
    RunSeconds(0.5);
    Tap();
    female_->AddChild();
    // Raised between the two requests, so the first segment is added and the second stays pending.
    // That gives 3 + 1 = 4 segments before the crash.
    common_->isFemaleTailReachedCorner = true;
    female_->AddChild();
    female_->isHaveHelmet = true;
    RunSeconds(1);
    ASSERT_EQ(FemaleCorners(), 1);
    ASSERT_EQ(female_->childList.size(), 4u);

    // The second snake runs into its own body: the life is lost, the board waits.
    const engine::Vec3 at = female_->lastChild->transform().position();
    female_->transform().SetPosition({at.x, at.y, 0});
    RunSeconds(0.7);
    ASSERT_TRUE(common_->isCantMove);
    ASSERT_FALSE(common_->isGameOver);
    // The crash shows where it happened: on the second snake.
    const GameManager* manager = GameManager::Instance();
    ASSERT_TRUE(manager->snakeGhost);
    EXPECT_NEAR(manager->snakeGhost->transform().position().x, female_->transform().position().x,
                kTolerance);
    EXPECT_NEAR(manager->snakeGhost->transform().position().y, female_->transform().position().y,
                kTolerance);
    Tap();
    EXPECT_FALSE(common_->isCantMove);
    EXPECT_FALSE(female_->isStart);
    EXPECT_FALSE(female_->isHaveHelmet);
    EXPECT_EQ(FemaleCorners(), 0);
    // Pending growth is applied during a frame, so one runs before the count to let a request that
    // survived the reset show itself.
    engine_.Tick(kFrame);
    // Two segments and the board's one, the deferred one dropped.
    EXPECT_EQ(female_->childList.size(), 3u);
    EXPECT_EQ(female_->pendingAddChildCount, 0);
    const engine::Vec2 hole = TileCentre(6, 14);
    EXPECT_NEAR(female_->transform().position().x, hole.x, kTolerance);
    EXPECT_NEAR(female_->transform().position().y, hole.y + 0.3f, kTolerance);
    EXPECT_NEAR(Rotation(*female_), Settings::Direction::Up, kTolerance);
    EXPECT_NEAR(female_->lastChild->transform().position().y, hole.y - 0.6f, kTolerance);

    // The next tap starts the run again and arms it without turning.
    Tap();
    EXPECT_TRUE(common_->isGameStart);
    EXPECT_TRUE(female_->isStart);
    EXPECT_NEAR(Rotation(*female_), Settings::Direction::Up, kTolerance);
}

// Works on the parsed text alone. The first case must give no problem at all, while the other two
// only need their message among those reported.
TEST(TwoSnakeBoardFileTest, ValidateRefusesASecondFemaleStartPointAndOneWithoutAWayOut) {
    const auto female = [](BoardsMapWriter& writer, int col) {
        writer.Tile("FemaleStartPoint", col, 14, {P::Property("direction", "string", "Top")});
    };
    struct Case {
        const char* name;
        int femaleStarts;
        bool endPoint;
        const char* problem;  // null: the board is fit to ship
    };
    const Case cases[] = {
        {"one, with an end point", 1, true, nullptr},
        {"two", 2, true, "2 FemaleStartPoint objects"},
        {"no end point", 1, false, "a FemaleStartPoint needs an EndPoint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardsMapWriter writer;
        writer.Tile("StartPoint", 2, 14, {P::Property("direction", "string", "Top")});
        writer.Tile("Star", 4, 8);
        if (c.endPoint) writer.Tile("EndPoint", 4, 2, {P::Property("direction", "string", "Down")});
        // Each start gets its own column, 6 and then 5, so two of them never share a tile.
        for (int i = 0; i < c.femaleStarts; ++i) female(writer, 6 - i);
        const BoardLoadResult result = BoardFile::Parse(writer.Text(), "two.tmj");
        // The joined text serves twice: it is searched for the expected message and printed when a
        // check fails.
        std::string problems;
        for (const BoardProblem& problem : result.problems) problems += problem.ToString() + "\n";
        if (!c.problem)
            EXPECT_TRUE(result.problems.empty()) << problems;
        else
            EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
    }
}

}  // namespace
}  // namespace taptail
