/*
 * Drives the snake over an empty board and checks how the body follows the head: speed, stopping,
 * turns relayed from piece to piece, growth, tapering, reset and self-collision. A turn is applied
 * to the head at once and reaches each following piece when that piece arrives at the turn point,
 * so the waiting times are worked out from spacing and speed. With 0.3 units between pieces and
 * 0.2 units per second, a turn needs 1.5 s per piece. Tests set the run flags in Common first,
 * since the snake moves only while they allow it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "game/core/Common.h"
#include "game/core/EmptyBoard.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"
#include "game/progress/UserData.h"
#include "support/Frames.h"
#include "support/ScratchRecord.h"
#include "support/Tolerance.h"

namespace taptail {
namespace {

using engine::Vec3;

using testing::kFrame;
using testing::kTolerance;

// An empty board with a snake, its player record kept in a scratch folder.
class SnakeTest : public ::testing::Test {
  protected:
    SnakeTest() {
        board_ = EmptyBoard::Build(engine_);
        engine_.Tick(0);
    }
    void RunSeconds(double seconds) {
        engine_.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame);
    }
    Common& common() { return *board_.common; }
    MySnake& snake() { return *board_.snake; }

    // Every piece stands one spacing behind the one ahead, facing the same way.
    void ExpectChainStraight() {
        // The walk starts at index 1 because the head has no piece ahead to be measured against.
        const auto pieces = board_.Pieces();
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const auto& ahead = pieces[i - 1]->transform();
            const auto& behind = pieces[i]->transform();
            // Both angles are normalized first, so that the same facing written as -90 and as 270
            // counts as equal.
            EXPECT_NEAR(engine::NormalizeDegrees(ahead.rotationZ()),
                        engine::NormalizeDegrees(behind.rotationZ()), kTolerance)
                << "piece " << i;
            // GetParentDirection gives no offset for an angle off the quarter turns, so a piece
            // left askew also fails the position checks.
            const Vec3 expected =
                ahead.position() + SnakeSegment::GetParentDirection(ahead.rotationZ());
            EXPECT_NEAR(behind.position().x, expected.x, kTolerance) << "piece " << i;
            EXPECT_NEAR(behind.position().y, expected.y, kTolerance) << "piece " << i;
        }
    }

    testing::ScratchRecord record_{"taptail-snake"};  // first: outlives the engine
    engine::Engine engine_;
    EmptyBoard board_;
};

TEST_F(SnakeTest, MovesAlongItsFacingAtSpeedTimesFixedStep) {
    common().isGameStart = true;
    RunSeconds(1.0);
    // 10 x 0.02 world units per second.
    EXPECT_NEAR(snake().transform().position().y, 0.2f, kTolerance);
    EXPECT_NEAR(snake().transform().position().x, 0.0f, kTolerance);
    ExpectChainStraight();
}

// Each case first gets the snake moving, so that standing still afterwards is the work of the
// flag. Positions are compared exactly, without tolerance: not even a small drift is allowed.
TEST_F(SnakeTest, StandsStillWhileTheRunDoesNotAllowMoving) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, which lets them convert to this plain function
        // pointer.
        void (*set)(Common&);
    };
    const Case cases[] = {
        {"before the first tap", [](Common& c) { c.isGameStart = false; }},
        {"paused", [](Common& c) { c.isGameStart = c.isGamePause = true; }},
        {"in a tussock", [](Common& c) { c.isGameStart = c.isInTussock = true; }},
        {"stopped", [](Common& c) { c.isGameStart = c.isCantMove = true; }},
        {"game over", [](Common& c) { c.isGameStart = c.isGameOver = true; }},
    };
    for (const Case& c : cases) {
        common().isGameStart = true;
        RunSeconds(0.1);  // moving
        c.set(common());
        RunSeconds(0.05);  // the step after the change zeroes the velocity
        const auto before = board_.Pieces();
        std::vector<Vec3> positions;
        for (auto* piece : before) positions.push_back(piece->transform().position());
        RunSeconds(0.5);
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(before[i]->transform().position(), positions[i]) << c.name;
            EXPECT_EQ(before[i]->gameObject().GetComponent<engine::Rigidbody2D>()->velocity(),
                      engine::Vec2{})
                << c.name;
        }
        // The next pass sets isGameStart itself, but the blocking flags must be cleared here or
        // they would stop the snake in the following case too.
        common().isGamePause = common().isInTussock = common().isCantMove = common().isGameOver =
            false;
    }
}

// Ten added pieces and the two starting ones put the tail 12 x 0.3 = 3.6 units behind the head. At
// 0.2 units per second it needs 18 s to reach the turn point, and half a second is added as slack.
TEST_F(SnakeTest, ATurnTravelsDownALongChainWithExactSpacing) {
    for (int i = 0; i < 10; ++i) snake().AddChild();
    common().isGameStart = true;
    RunSeconds(0.5);
    snake().TurnRight();
    // Read before another frame runs, so this is the very spot where the head turned.
    const Vec3 turnPoint = snake().transform().position();
    RunSeconds(0.3 * 12 / 0.2 + 0.5);  // time for the tail to reach the turn point
    for (SnakeSegment* piece : board_.Pieces())
        EXPECT_NEAR(engine::NormalizeDegrees(piece->transform().rotationZ()),
                    Settings::Direction::Right, kTolerance);
    ExpectChainStraight();
    // Every piece went through the turn point: the tail now lies on its row.
    EXPECT_NEAR(board_.Pieces().back()->transform().position().y, turnPoint.y, kTolerance);
}

// The turns are 0.5 s, or 0.1 units, apart, less than one spacing. The second is made before the
// first has reached even the piece behind the head, so pieces must keep both waiting and apply
// them in order; two right turns from up end facing down.
TEST_F(SnakeTest, TwoQuickTurnsPropagateInOrder) {
    for (int i = 0; i < 10; ++i) snake().AddChild();
    common().isGameStart = true;
    RunSeconds(0.5);
    snake().TurnRight();
    RunSeconds(0.5);
    snake().TurnRight();
    RunSeconds(0.3 * 12 / 0.2 + 2.0);
    EXPECT_FALSE(common().isCantMove);
    for (SnakeSegment* piece : board_.Pieces())
        EXPECT_NEAR(engine::NormalizeDegrees(piece->transform().rotationZ()),
                    Settings::Direction::Down, kTolerance);
    ExpectChainStraight();
}

TEST_F(SnakeTest, ATurnDuringATeleportJumpSkipsTheFinalFix) {
    common().isGameStart = true;
    RunSeconds(0.5);
    snake().segment->isCanTeleport = false;
    snake().TurnRight();
    // prevSegment leads away from the head: the head's prevSegment is the first body piece, and
    // the tail has none.
    SnakeSegment& mid = *snake().segment->prevSegment;
    // Copied by value, so later turns written to nextPos cannot change the expected position.
    const Vec3 turnPoint = mid.nextPos;
    // Stop the run the frame the turn reaches the next piece, so that the
    // piece stays where the relay put it.
    engine_.RunUntil(
        [&] {
            // The turn needs about 1.5 s to get here, so the 3 s limit leaves ample room.
            return engine::NormalizeDegrees(mid.transform().rotationZ()) ==
                   Settings::Direction::Right;
        },
        3.0, kFrame);
    EXPECT_EQ(mid.transform().position(), turnPoint);
}

// After the turn the tail has 2 x 0.3 = 0.6 units to go, which takes the 3 s allowed. Growing then
// must place new pieces along the new direction, behind a tail that already faces right.
TEST_F(SnakeTest, GrowthAppendsATailOneSpacingBehindAndResetShrinksBack) {
    common().isGameStart = true;
    RunSeconds(0.5);
    snake().TurnRight();
    RunSeconds(3.0);  // the whole starting chain has turned
    snake().AddChild();
    snake().AddChild();
    // childList leaves the head out: four entries here, while Pieces() counts five.
    ASSERT_EQ(snake().childList.size(), 4u);
    ExpectChainStraight();
    const auto pieces = board_.Pieces();
    EXPECT_TRUE(pieces.back()->isTail);
    EXPECT_EQ(pieces.back()->gameObject().transform().parent(), snake().transform().parent());
    EXPECT_FALSE(pieces[pieces.size() - 2]->isTail);

    // Kept before the reset, because afterwards the chain no longer leads to this piece.
    engine::GameObject* grown = &pieces.back()->gameObject();
    snake().ResetSnake();
    ASSERT_EQ(snake().childList.size(), 2u);
    EXPECT_EQ(snake().lastChild->name(), Settings::SnakeLastSegment);
    EXPECT_TRUE(snake().lastChild->GetComponent<SnakeSegment>()->isTail);
    EXPECT_FALSE(snake().lastChild->GetComponent<SnakeSegment>()->prevSegment);
    EXPECT_FALSE(grown->activeSelf());  // back in the pool
    EXPECT_EQ(board_.Pieces().size(), 3u);
}

TEST_F(SnakeTest, TaperingScalesTheBodyDownToSevenTenths) {
    struct Case {
        int segments;
        std::vector<float> scales;
    };
    // Scales fall in equal steps to 0.7: piece i of n, counted from 1, gets 1 - 0.3 x i / n. With
    // five pieces the second gets 1 - 0.3 x 2 / 5 = 0.88.
    const Case cases[] = {{2, {0.85f, 0.7f}}, {5, {0.94f, 0.88f, 0.82f, 0.76f, 0.7f}}};
    for (const Case& c : cases) {
        // The reset leaves two pieces, so the loop adds exactly what is missing; for the first
        // case that is none.
        snake().ResetSnake();
        while (static_cast<int>(snake().childList.size()) < c.segments) snake().AddChild();
        for (int i = 0; i < c.segments; ++i)
            EXPECT_NEAR(snake().childList[i]->children().front()->transform().localScale().x,
                        c.scales[i], 1e-5)
                << c.segments << " segments, segment " << i;
    }
}

TEST_F(SnakeTest, ATurnFiringAfterThePieceWentBackToThePoolDoesNothing) {
    snake().AddChild();
    common().isGameStart = true;
    RunSeconds(1.2);
    snake().TurnRight();
    RunSeconds(1.6);  // the turn reached MidSegment and is on its way to LastSegment
    snake().ResetSnake();
    RunSeconds(3.0);
    EXPECT_EQ(board_.Pieces().size(), 3u);
}

TEST_F(SnakeTest, AResetDropsTurnsStillTravellingDownTheStartingPieces) {
    common().isGameStart = true;
    RunSeconds(0.5);
    snake().TurnRight();  // the turn reaches MidSegment 1.5 s later
    RunSeconds(0.2);
    snake().ResetSnake();
    // Facings are zeroed by hand, so a nonzero angle two seconds later betrays a turn that
    // outlived the reset.
    for (SnakeSegment* piece : board_.Pieces()) piece->transform().SetLocalEulerAngles({});
    RunSeconds(2.0);
    for (SnakeSegment* piece : board_.Pieces())
        EXPECT_EQ(engine::NormalizeDegrees(piece->transform().rotationZ()), 0)
            << piece->gameObject().name();
}

// The loose piece is not linked to the snake; its tag and collider are enough to count as body. In
// 0.5 s the head moves 0.1 units, less than the 0.15 to the piece's centre, so the hit comes from
// the colliders meeting.
TEST_F(SnakeTest, TheHeadTouchingABodySegmentCostsALife) {
    engine::GameObject& piece = engine_.scene().CreateObject("Loose");
    piece.SetTag(Settings::SnakeTail);
    piece.AddComponent<engine::BoxCollider2D>().SetSize({0.1f, 0.1f});
    piece.transform().SetPosition({0, 0.15f, 0});
    common().isGameStart = true;
    RunSeconds(0.5);
    EXPECT_TRUE(common().isCantMove);
    EXPECT_EQ(common().life, 1);
    EXPECT_EQ(UserData::Instance().Died(), 1);
}

// Five pieces trail 1.5 units behind the head, while after the first turn it covers about 1.2. The
// body therefore still bends around both corners at the end, and the head must not count that as a
// collision.
TEST_F(SnakeTest, OwnBodyIsOutOfReachOfTheHeadThroughTurns) {
    for (int i = 0; i < 3; ++i) snake().AddChild();
    common().isGameStart = true;
    RunSeconds(0.5);
    snake().TurnRight();
    RunSeconds(3.0);
    snake().TurnLeft();
    RunSeconds(3.0);
    EXPECT_FALSE(common().isCantMove);
}

}  // namespace
}  // namespace taptail
