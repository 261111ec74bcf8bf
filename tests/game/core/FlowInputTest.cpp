/*
 * Runs tap and turn rules through whole engine frames on a small board, checking how many turns
 * happened, when, and where the head then faces. Turns are counted from the recorded turn sounds.
 * A tap within 0.4 s of the last action sets isWaitToTurn and turns the snake later, while
 * TurnDirection waits under its own flag, isWaitTurnDirection. StartRun comes first wherever a
 * turn is expected, because the first tap only starts the run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "tests/game/core/FlowTestBoard.h"

namespace taptail::flowtest {
namespace {

class FlowInputTest : public FlowBoard {
  protected:
    FlowInputTest() { Build(); }
};

TEST_F(FlowInputTest, FirstTapStartsTheRunWithoutTurning) {
    ASSERT_TRUE(popups().isTapToPlayShown());
    const engine::Vec3 before = snake_->transform().position();
    Tap();
    EXPECT_TRUE(common_->isGameStart);
    EXPECT_FALSE(popups().isTapToPlayShown());
    EXPECT_EQ(CountSound(SoundID::StartMove), 1);
    EXPECT_EQ(Turns(), 0);
    EXPECT_FALSE(input().isWaitToTurn);
    RunSeconds(1);
    EXPECT_GT(snake_->transform().position().y, before.y + 0.1f);
    EXPECT_EQ(Turns(), 0);
}

TEST_F(FlowInputTest, QuickTapsAfterATurnGiveExactlyOneMoreTurnWhenTheLimitAllows) {
    StartRun();
    Tap();
    ASSERT_EQ(Turns(), 1);
    // Read after both frames of the tap, so the turn may have happened a frame earlier; the
    // tolerance below covers that.
    const double firstTurn = now();
    // Each round takes 3 frames plus the tap's 2, so the last tap ends 15 frames, or 0.25 s, after
    // the turn and still inside the 0.4 s limit. The taps share one flag and add up to one pending
    // turn.
    for (int i = 0; i < 3; ++i) {
        RunSeconds(0.05);
        Tap();
    }
    EXPECT_EQ(Turns(), 1);
    EXPECT_TRUE(input().isWaitToTurn);

    engine_.RunUntil([&] { return Turns() == 2; }, 1, kFrame);
    EXPECT_EQ(Turns(), 2);
    EXPECT_NEAR(now() - firstTurn, 0.4, kFrame + 1e-6);
    EXPECT_FALSE(input().isWaitToTurn);
    RunSeconds(1);
    EXPECT_EQ(Turns(), 2);
    // Two right turns: the head faces down.
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Down, 1e-3);
}

TEST_F(FlowInputTest, TapSoonAfterATeleportContactWaitsForTheActionLimit) {
    StartRun();
    const double contact = now();
    // The limit is measured from this field, so setting it imitates a contact without a teleport
    // on the board. The tap 0.1 s later must wait out the remaining 0.3 s.
    input().lastDoActionTime = static_cast<float>(contact);
    RunSeconds(0.1);
    Tap();
    EXPECT_EQ(Turns(), 0);
    engine_.RunUntil([&] { return Turns() == 1; }, 1, kFrame);
    EXPECT_EQ(Turns(), 1);
    EXPECT_NEAR(now() - contact, 0.4, kFrame + 1e-6);
}

TEST_F(FlowInputTest, AfterReverseFoodEveryTapTurnsLeft) {
    StartRun();
    common_->isTurnRight = false;
    Tap();
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Left, 1e-3);
    // Outlasts the 0.4 s limit, so the next tap turns at once.
    RunSeconds(0.5);
    Tap();
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Down, 1e-3);
    EXPECT_EQ(Turns(), 2);
}

// Taps that must neither turn nor leave a pending turn, once the run is going.
struct IgnoredTap {
    const char* name;
    std::function<void(Common&, engine::Input&)> arrange;
    engine::Vec2 at = kScreenCentre;
};

void PrintTo(const IgnoredTap& tap, std::ostream* out) {
    *out << tap.name;
}

class FlowIgnoredTapTest : public FlowInputTest,
                           public ::testing::WithParamInterface<IgnoredTap> {};

TEST_P(FlowIgnoredTapTest, DoesNotTurn) {
    StartRun();
    // Arranged after StartRun, because a pause set earlier would swallow the tap that starts the
    // run.
    GetParam().arrange(*common_, engine_.input());
    Tap(GetParam().at);
    RunSeconds(1);
    EXPECT_EQ(Turns(), 0);
    EXPECT_FALSE(input().isWaitToTurn);
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Up, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, FlowIgnoredTapTest,
    ::testing::Values(
        IgnoredTap{"Paused", [](Common& common, engine::Input&) { common.isGamePause = true; }},
        IgnoredTap{"OverTheHud",
                   [](Common&, engine::Input& input) {
                       // The tap at y 60 lies inside this band and counts as on the UI; the
                       // default point, at y 480, would not.
                       input.SetPointerOverUIQuery(
                           [](engine::Vec2 screen) { return screen.y < 120; });
                   },
                   {270, 60}},
        IgnoredTap{"InATussock", [](Common& common, engine::Input&) { common.isInTussock = true; }},
        IgnoredTap{"WhileAGateTurns",
                   [](Common& common, engine::Input&) { common.isGateTurning = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowInputTest, TapInATussockOnlyReleasesTheSnake) {
    StartRun();
    common_->isInTussock = true;
    Tap();
    EXPECT_FALSE(common_->isInTussock);
    EXPECT_EQ(Turns(), 0);
    // No wait is needed before this tap, because leaving the tussock does not start the turn
    // limit.
    Tap();
    EXPECT_EQ(Turns(), 1);
}

TEST_F(FlowInputTest, PausedTapsDoNotStartTheRun) {
    common_->isGamePause = true;
    Tap();
    EXPECT_FALSE(common_->isGameStart);
    EXPECT_TRUE(popups().isTapToPlayShown());
}

TEST_F(FlowInputTest, ForcedTurnIsImmediateWhenTheLimitsAllow) {
    StartRun();
    input().TurnDirection(false);
    EXPECT_EQ(Turns(), 1);
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Left, 1e-3);
    EXPECT_FALSE(input().isWaitTurnDirection);
}

TEST_F(FlowInputTest, PendingForcedTurnBlocksTapsUntilItIsDone) {
    StartRun();
    Tap();
    ASSERT_EQ(Turns(), 1);
    // Called within two frames of a turn, so the limit holds it back and it stays pending.
    input().TurnDirection(false);
    EXPECT_TRUE(input().isWaitTurnDirection);
    Tap();
    EXPECT_FALSE(input().isWaitToTurn);

    RunSeconds(0.5);
    EXPECT_EQ(Turns(), 2);
    EXPECT_FALSE(input().isWaitTurnDirection);
    // Right, then the forced left: facing up again.
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Up, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(Turns(), 2);
}

TEST_F(FlowInputTest, PendingTurnWaitsWhileTheSnakeIsStopped) {
    StartRun();
    Tap();
    // Queued, as it follows the first turn by two frames. The full second below outlasts the
    // limit, which leaves isCantMove as the reason the turn still waits.
    Tap();
    ASSERT_TRUE(input().isWaitToTurn);
    common_->isCantMove = true;
    RunSeconds(1);
    EXPECT_EQ(Turns(), 1);
    EXPECT_TRUE(input().isWaitToTurn);
}

TEST_F(FlowInputTest, TapPutsATapEffectAtItsWorldPoint) {
    StartRun();
    Tap({540, 0});
    engine::GameObject* effect = nullptr;
    for (engine::GameObject* root : engine_.scene().Roots())
        if (root->name() == Settings::TapEffectPool && root->activeInHierarchy()) effect = root;
    ASSERT_NE(effect, nullptr);
    // The top-right corner of a 2.7 x 4.8 view centred on the origin.
    EXPECT_NEAR(effect->transform().position().x, 1.35f, 1e-4);
    // Screen y counts down from the top, so y 0 maps to +2.4, the camera's orthographic size.
    EXPECT_NEAR(effect->transform().position().y, 2.4f, 1e-4);
}

}  // namespace
}  // namespace taptail::flowtest
