#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/app/FocusPause.h"
#include "game/board/StartPointController.h"
#include "game/board/TeleportController.h"
#include "game/board/WallController.h"
#include "game/core/InputController.h"
#include "game/core/SnakeSegment.h"
#include "tests/game/board/PortalTestSupport.h"

namespace taptail::boardtest {
namespace {

using TeleportDirection = TeleportController::TeleportDirection;

// Slack for positions and gaps built up over many frames of movement and a jump.
constexpr float kSpacingTolerance = 1e-3f;

class PortalTeleportTest : public PortalTest {
  protected:
    TeleportController& AddEnd(const std::string& tag, engine::Vec2 at, int group,
                               TeleportDirection direction, float side = 0.3f) {
        engine::GameObject& object = Place(tag, at, side, tag);
        auto& end = object.AddComponent<TeleportController>();
        end.teleportGroup = group;
        end.direction = direction;
        end.teleportEffect = &AddParticleEffect(object);
        return end;
    }
    // Lets the ends pair up.
    void Settle() { engine_.Tick(kFrame); }

    SnakeSegment& headPiece() { return *snake().segment; }
    SnakeSegment& tailPiece() { return *board_.Pieces().back(); }
};

TEST_F(PortalTeleportTest, AFivePieceSnakeThreadsThroughThePairOfItsGroup) {
    snake().AddChild();
    snake().AddChild();
    ASSERT_EQ(board_.Pieces().size(), 5u);
    auto& entry = AddEnd(Settings::TeleportA, {0, 0.6f}, 1, TeleportDirection::Top);
    auto& exit = AddEnd(Settings::TeleportB, {1.0f, -1.5f}, 1, TeleportDirection::Right);
    auto& otherGroup = AddEnd(Settings::TeleportB, {-1.0f, -1.5f}, 2, TeleportDirection::Left);
    Settle();
    EXPECT_EQ(entry.destination, &exit.gameObject());
    EXPECT_EQ(exit.destination, &entry.gameObject());
    EXPECT_FALSE(Emitting(*entry.teleportEffect)) << "an idle end shows nothing";

    StartRun();
    ASSERT_TRUE(RunUntil([&] { return !headPiece().isCanTeleport; }));
    EXPECT_EQ(common().teleportCount, 1);
    EXPECT_TRUE(Emitting(*entry.teleportEffect));
    EXPECT_TRUE(Emitting(*exit.teleportEffect));
    EXPECT_FALSE(Emitting(*otherGroup.teleportEffect));
    EXPECT_EQ(CountSound(SoundID::Teleport), 1);
    const float contact = head().GetComponent<InputController>()->lastDoActionTime;
    EXPECT_NEAR(contact, engine_.time().time, 0.05) << "taps wait 0.4 s after the contact";

    ASSERT_TRUE(RunUntil([&] { return !tailPiece().isCanTeleport; }));
    EXPECT_FALSE(Emitting(*entry.teleportEffect)) << "off once the tail has passed";
    EXPECT_FALSE(Emitting(*exit.teleportEffect));
    EXPECT_EQ(common().teleportCount, 1) << "the passage ends 0.5 s after the tail's jump";
    RunSeconds(0.6);
    EXPECT_EQ(common().teleportCount, 0);

    const auto pieces = board_.Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Vec3 at = pieces[i]->transform().position();
        EXPECT_NEAR(engine::NormalizeDegrees(pieces[i]->transform().rotationZ()),
                    Settings::Direction::Right, kTolerance);
        EXPECT_NEAR(at.y, -1.5f, kSpacingTolerance);
        if (i > 0) {
            EXPECT_NEAR(at.x, pieces[i - 1]->transform().position().x - 0.3f, kSpacingTolerance);
        }
    }
    EXPECT_GT(tailPiece().transform().position().x, 0.9f) << "every piece came out of B";
}

struct TurnNearPair {
    const char* name;
    bool beforeEntrance;  // a right turn 0.125 short of the entrance
    bool afterExit;       // a right turn 0.45 s after the head came out
    float endRotation;    // the way every piece faces at the end
};

void PrintTo(const TurnNearPair& c, std::ostream* out) {
    *out << c.name;
}

class PortalTurnTest : public PortalTeleportTest,
                       public ::testing::WithParamInterface<TurnNearPair> {};

// Each piece follows the head's path through the pair and turns where the
// head turned, whether the head turned just before the entrance or after
// coming out while the body was still on the near side.
TEST_P(PortalTurnTest, EveryPieceFollowsTheHeadsPathThroughThePair) {
    const TurnNearPair& c = GetParam();
    snake().AddChild();
    snake().AddChild();
    // Right of the head's turn point when it turns there, else straight ahead.
    const engine::Vec2 entrance = c.beforeEntrance ? engine::Vec2{0.3f, 0.1f}
                                                   : engine::Vec2{0, 0.6f};
    AddEnd(Settings::TeleportA, entrance, 1, TeleportDirection::Right);
    AddEnd(Settings::TeleportB, {-1.0f, -1.5f}, 1, TeleportDirection::Top);
    Settle();
    StartRun();
    if (c.beforeEntrance) {
        RunSeconds(0.5);
        snake().TurnRight();
    }
    ASSERT_TRUE(RunUntil([&] { return !headPiece().isCanTeleport; }));
    if (c.afterExit) {
        RunSeconds(0.45);
        snake().TurnRight();
    }
    ASSERT_TRUE(RunUntil([&] { return !tailPiece().isCanTeleport; }));
    // Long enough for every turn to have run down to the tail.
    RunSeconds(2.0);

    EXPECT_FALSE(common().isCantMove);
    EXPECT_EQ(common().life, 0) << "no piece in the head's way";
    const auto pieces = board_.Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Transform& piece = pieces[i]->transform();
        EXPECT_NEAR(engine::NormalizeDegrees(piece.rotationZ()), c.endRotation, kTolerance);
        if (i == 0) continue;
        const engine::Transform& ahead = pieces[i - 1]->transform();
        const engine::Vec3 spot =
            ahead.position() + SnakeSegment::GetParentDirection(ahead.rotationZ());
        EXPECT_NEAR(piece.position().x, spot.x, kSpacingTolerance);
        EXPECT_NEAR(piece.position().y, spot.y, kSpacingTolerance);
    }
    EXPECT_LT(tailPiece().transform().position().x, -0.5f) << "the tail came out of B";
}

INSTANTIATE_TEST_SUITE_P(
    Turns, PortalTurnTest,
    ::testing::Values(
        TurnNearPair{"JustBeforeTheEntrance", true, false, Settings::Direction::Up},
        TurnNearPair{"WhileTheBodyIsMidTeleport", false, true, Settings::Direction::Right},
        TurnNearPair{"OnBothSidesOfTheJump", true, true, Settings::Direction::Right}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortalTeleportTest, ASegmentAtAnEndTheHeadDidNotUseStaysWhereItIs) {
    // Under the body, between the two starting segments, out of the head's way.
    auto& under = AddEnd(Settings::TeleportA, {0, -0.45f}, 1, TeleportDirection::Top, 0.1f);
    AddEnd(Settings::TeleportB, {1.0f, 1.0f}, 1, TeleportDirection::Right);
    engine::LogCapture log;
    Settle();
    StartRun();
    RunSeconds(0.2);
    EXPECT_TRUE(log.Contains("NULL DES"));
    for (SnakeSegment* piece : board_.Pieces()) {
        EXPECT_TRUE(piece->isCanTeleport);
        EXPECT_NEAR(piece->transform().position().x, 0, kTolerance) << "not moved";
    }
    EXPECT_EQ(common().teleportCount, 0);
    EXPECT_FALSE(Emitting(*under.teleportEffect));
}

TEST_F(PortalTeleportTest, APieceArrivingInsideTheFarEndDoesNotJumpBack) {
    AddEnd(Settings::TeleportA, {0, 0.6f}, 3, TeleportDirection::Top);
    auto& exit = AddEnd(Settings::TeleportB, {1.0f, 0}, 3, TeleportDirection::Down);
    Settle();
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return !headPiece().isCanTeleport; }));
    const engine::Vec3 landed = head().transform().position();
    EXPECT_NEAR(landed.x, 1.0f, kTolerance);
    EXPECT_NEAR(landed.y, 0, kTolerance);
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Down, kTolerance);

    RunSeconds(0.45);
    EXPECT_FALSE(headPiece().isCanTeleport);
    EXPECT_NEAR(head().transform().position().x, 1.0f, kTolerance) << "still at B";
    EXPECT_LT(head().transform().position().y, 0) << "moving on along B's direction";
    RunSeconds(0.1);
    EXPECT_TRUE(headPiece().isCanTeleport) << "free again after 0.5 s of its clock";
    EXPECT_EQ(CountSound(SoundID::Teleport), 1);
    EXPECT_LT(engine::Vec3::Distance(head().transform().position(), exit.transform().position()),
              0.15f);
}

// A life lost while a piece that has just jumped still waits out its 0.5 s,
// and the window left unfocused or not until the tap that starts again.
struct CrashAfterJump {
    const char* name;
    bool tail;       // the tail made the jump, else the head
    bool focusLost;  // the window loses focus at the crash, so the clocks stand
};

void PrintTo(const CrashAfterJump& c, std::ostream* out) {
    *out << c.name;
}

class PortalCrashTest : public PortalTeleportTest,
                        public ::testing::WithParamInterface<CrashAfterJump> {
  protected:
    // The hole the snake comes back out of, where it stands now.
    void AddStartPoint() {
        engine::GameObject& object = Place("StartPoint", {0, -0.3f}, 0.9f, Settings::StartPointTag);
        engine_.scene().CreateObject(Settings::StartPointCover, &object).SetActive(false);
        auto& start = object.AddComponent<StartPointController>();
        start.direction = StartPointController::StartPointDirection::Top;
        start.FindSnakeElement();
        GameManager::Instance()->startPoint = &start;
    }
    // The piece that came out of B at (1, -1.5) heading right.
    static bool CameOut(const SnakeSegment& piece) { return piece.transform().position().x > 0.5f; }
};

TEST_P(PortalCrashTest, TheSnakeBackAtTheStartTeleportsAgain) {
    const CrashAfterJump& c = GetParam();
    AddEnd(Settings::TeleportA, {0, 0.6f}, 1, TeleportDirection::Top);
    AddEnd(Settings::TeleportB, {1.0f, -1.5f}, 1, TeleportDirection::Right);
    AddStartPoint();
    // Lives do not run out: the board waits for a tap instead of ending.
    common().isSurvivalSnake = true;
    Settle();
    SnakeSegment& jumper = c.tail ? tailPiece() : headPiece();

    StartRun();
    ASSERT_TRUE(RunUntil([&] { return !jumper.isCanTeleport; }));
    // A wall just ahead of the head: it crashes well within the 0.5 s.
    const engine::Vec3 at = head().transform().position();
    PlaceElement<WallController>({at.x + 0.12f, at.y});
    ASSERT_TRUE(RunUntil([&] { return common().isCantMove; }, 0.4));
    FocusPause focus;
    if (c.focusLost) focus.OnFocusLost(engine_);
    RunSeconds(0.6);
    if (c.focusLost) focus.OnFocusGained(engine_);
    Tap();
    ASSERT_FALSE(common().isCantMove) << "the tap has reset the board";
    ASSERT_NEAR(head().transform().position().y, 0, kTolerance) << "back at the start";

    StartRun();
    EXPECT_TRUE(RunUntil([&] { return CameOut(jumper); }, 6)) << "it jumps again";
    EXPECT_EQ(CountSound(SoundID::Teleport), 2);
}

INSTANTIATE_TEST_SUITE_P(Crashes, PortalCrashTest,
                         ::testing::Values(CrashAfterJump{"HeadJustOut", false, false},
                                           CrashAfterJump{"HeadJustOutWindowLeft", false, true},
                                           CrashAfterJump{"TailJustOut", true, false},
                                           CrashAfterJump{"TailJustOutWindowLeft", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace taptail::boardtest
