/*
 * Drives corner gates both directly through RotateGate and through a switch that the snake's head
 * runs over. The tests follow one sequence: the board stops, the camera pans if the board is wide,
 * the gate turns, the camera returns and the clocks start again. They sample it at chosen moments,
 * through the shared turning and pause flags, the clocks, the effect pools and the sounds. Gates
 * and cameras need one tick after their fields are set, which the fixture's helpers give them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/clock/ClockRegistry.h"
#include "game/board/GateCornerController.h"
#include "game/boosters/GameClocks.h"
#include "game/core/CameraController.h"
#include "game/core/SnakeSegment.h"
#include "tests/game/board/PortalTestSupport.h"

namespace taptail::boardtest {
namespace {

using Amount = GateCornerController::GateRotate;
using Sense = GateCornerController::RotateDirection;

class PortalGateTest : public PortalTest {
  protected:
    // Amount and sense are set before the tick because the gate works out its rotations during it.
    // A later change to either field would not be covered by that record.
    GateCornerController& AddGate(engine::Vec2 at, Amount amount, Sense sense) {
        auto& gate = PlaceElement<GateCornerController>(at, Settings::GateCornerTag);
        gate.rotateAmount = amount;
        gate.rotateDirection = sense;
        engine_.Tick(kFrame);  // records its rotations
        return gate;
    }
    // The gate must exist first, since the switch keeps a pointer to it. The empty effect is
    // enough for EffectsOut to count under the pool's name.
    GateCornerRemoteController& AddSwitch(engine::Vec2 at, GateCornerController& gate) {
        auto& remote = PlaceElement<GateCornerRemoteController>(at, Settings::GateCornerRemoteTag);
        remote.gateCorner = &gate;
        remote.remoteEffect = Empty(GateCornerRemoteController::RemoteEffectPool);
        return remote;
    }
    // The section count has to be in place before the tick that derives the bounds from it. With 1
    // section the same helper gives a board that needs no pan.
    CameraController& AddWideCamera(int sections) {
        auto& controller = AddMainCamera(engine_).gameObject().AddComponent<CameraController>();
        controller.numMap = sections;
        engine_.Tick(kFrame);  // sets the bounds
        return controller;
    }

    float RootScale() { return engine_.clocks().Get(GameClocks::Root)->localTimeScale(); }
    // A right turn lowers z, so 90 degrees to the right reads as 270, not -90.
    static float Angle(const GateCornerController& gate) {
        return engine::NormalizeDegrees(gate.transform().localEulerAngles().z);
    }
    // The flag belongs to the whole board, not to one gate, and on a wide board it stays set until
    // the camera is back.
    bool Turning() { return common().isGateTurning; }
    // Puts the switch just ahead of the moving head, which reaches it soon.
    void MoveSwitchAheadOfHead(GateCornerRemoteController& remote) {
        const engine::Vec3 at = head().transform().position();
        remote.transform().SetPosition({at.x, at.y + 0.15f, 0});
    }
    std::vector<engine::Vec3> PiecePositions() {
        std::vector<engine::Vec3> positions;
        for (SnakeSegment* piece : board_.Pieces())
            positions.push_back(piece->transform().position());
        return positions;
    }
};

TEST_F(PortalGateTest, EachUseTurnsTheGateBySetAmountAndTheNextTurnsItBack) {
    struct Case {
        Amount amount;
        Sense sense;
        float turned;  // normalised angle after the first use
    };
    // Both half turns end at 180, so this table cannot tell their senses apart; the next test
    // samples them midway for that.
    const Case cases[] = {
        {Amount::_90, Sense::Left, 90},
        {Amount::_90, Sense::Right, 270},
        {Amount::_180, Sense::Left, 180},
        {Amount::_180, Sense::Right, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.amount) * static_cast<int>(c.sense));
        auto& gate = AddGate({1, 1}, c.amount, c.sense);
        // Three uses show that the gate alternates: the first row expects 90, 0, 90.
        for (float expected : {c.turned, 0.0f, c.turned}) {
            gate.RotateGate();
            RunSeconds(GateCornerController::kTurnSeconds + 0.1);
            EXPECT_NEAR(Angle(gate), expected, kTolerance);
            EXPECT_FALSE(gate.isCantRotate);
        }
    }
}

TEST_F(PortalGateTest, AHalfTurnToTheRightSwingsClockwiseAndBackTheSameWayRound) {
    auto& gate = AddGate({1, 1}, Amount::_180, Sense::Right);
    gate.RotateGate();
    // Halfway is the moment that shows the sense: clockwise goes from 0 through 270 to 180, while
    // the other way would stay below 180 until the end.
    RunSeconds(GateCornerController::kTurnSeconds / 2);
    EXPECT_GT(Angle(gate), 180) << "going clockwise: through 270";
    RunSeconds(GateCornerController::kTurnSeconds / 2 + 0.1);
    EXPECT_NEAR(Angle(gate), 180, kTolerance);

    // The return retraces the same arc, so the angle climbs from 180 through 270 to 360, which
    // reads as 0.
    gate.RotateGate();
    RunSeconds(GateCornerController::kTurnSeconds / 2);
    EXPECT_GT(Angle(gate), 180) << "coming back through 270";
    RunSeconds(GateCornerController::kTurnSeconds / 2 + 0.1);
    EXPECT_NEAR(Angle(gate), 0, kTolerance);
}

// The gate stands aside at x 1, so the snake, running up x 0, meets only the switch. The turn
// completes although the Root clock is at 0, so it must not be timed by that clock.
TEST_F(PortalGateTest, TheBoardStandsStillOnTheRootClockWhileTheGateTurns) {
    auto& gate = AddGate({1, 1}, Amount::_90, Sense::Left);
    AddSwitch({0, 0.3f}, gate);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return Turning(); }));
    EXPECT_TRUE(common().isGamePause);
    EXPECT_EQ(RootScale(), 0);
    // Root is read by its own local scale and Snake by its resulting scale, which shows that the
    // stop reaches the Snake clock.
    EXPECT_EQ(engine_.clocks().Get(GameClocks::Snake)->timeScale(), 0);
    EXPECT_EQ(EffectsOut(Settings::SmokeGateEffectPool), 1);
    EXPECT_EQ(EffectsOut(GateCornerRemoteController::RemoteEffectPool), 1);
    EXPECT_EQ(CountSound(SoundID::GateOpen), 1);
    const auto standing = PiecePositions();
    // Ends 0.1 s short of the turn's end, so the board must still be frozen. The positions are
    // compared exactly, and even a slight drift fails.
    RunSeconds(GateCornerController::kTurnSeconds - 0.1);
    EXPECT_EQ(PiecePositions(), standing);

    RunSeconds(0.2);
    EXPECT_FALSE(Turning());
    EXPECT_FALSE(common().isGamePause);
    EXPECT_EQ(RootScale(), 1);
    RunSeconds(0.2);
    EXPECT_GT(head().transform().position().y, standing.front().y) << "moving again";
}

// The switch's isTurnGateCorner flag acts as a latch: set by the first contact, it is cleared only
// when the tail has left, and contacts in between must not turn the gate.
TEST_F(PortalGateTest, ASwitchTurnsItsGateOncePerPassageOfTheWholeSnake) {
    auto& gate = AddGate({1, 1}, Amount::_90, Sense::Right);
    auto& remote = AddSwitch({0, 0.3f}, gate);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return Turning(); }));
    ASSERT_TRUE(RunUntil([&] { return !Turning(); }));
    RunSeconds(1);

    // The head meets the switch again while the body is still crossing it.
    MoveSwitchAheadOfHead(remote);
    RunSeconds(0.6);
    EXPECT_EQ(CountSound(SoundID::GateOpen), 1);
    // A second turn would have brought the gate back from 270 to 0.
    EXPECT_NEAR(Angle(gate), 270, kTolerance);

    ASSERT_TRUE(RunUntil([&] { return !remote.isTurnGateCorner; })) << "the tail left";
    MoveSwitchAheadOfHead(remote);
    ASSERT_TRUE(RunUntil([&] { return Turning(); }));
    ASSERT_TRUE(RunUntil([&] { return !Turning(); }));
    EXPECT_EQ(CountSound(SoundID::GateOpen), 2);
    EXPECT_NEAR(Angle(gate), 0, kTolerance) << "the next passage turns it back";
}

// Counted from RotateGate, the checks fall at 0.5 s (panning out), 1.1 s (camera at its bound,
// gate opening), 1.6 s (gate turned) and 2.7 s (camera home, clocks running). The gate at x 20
// lies beyond the right bound, so the camera stops short of it.
TEST_F(PortalGateTest, OnAWideBoardTheCameraPansToTheGateAndBack) {
    auto& camera = AddWideCamera(3);
    auto& gate = AddGate({20, 1}, Amount::_90, Sense::Left);
    gate.RotateGate();
    RunSeconds(0.5);
    EXPECT_GT(camera.transform().position().x, 0);
    EXPECT_EQ(EffectsOut(Settings::SmokeGateEffectPool), 0) << "the gate opens after the pan";
    EXPECT_NEAR(Angle(gate), 0, kTolerance);

    RunSeconds(0.6);
    EXPECT_NEAR(camera.transform().position().x, camera.rightBound, kTolerance)
        << "clamped to the bounds";
    EXPECT_EQ(EffectsOut(Settings::SmokeGateEffectPool), 1);
    EXPECT_EQ(CountSound(SoundID::GateOpen), 1);

    RunSeconds(0.5);
    EXPECT_NEAR(Angle(gate), 90, kTolerance);
    EXPECT_TRUE(Turning()) << "the board waits for the camera to come back";
    RunSeconds(1.1);
    EXPECT_NEAR(camera.transform().position().x, 0, kTolerance);
    EXPECT_FALSE(Turning());
    EXPECT_EQ(RootScale(), 1);
}

TEST_F(PortalGateTest, OnAOneScreenBoardTheCameraStaysWhileTheGateTurns) {
    auto& camera = AddWideCamera(1);
    auto& gate = AddGate({1.2f, 2}, Amount::_90, Sense::Left);
    gate.RotateGate();
    // Every frame is checked because a pan out and back would also end at 0 and go unnoticed.
    for (int frame = 0; frame < 40; ++frame) {
        engine_.Tick(kFrame);
        ASSERT_EQ(camera.transform().position().x, 0) << "frame " << frame;
    }
    EXPECT_FALSE(Turning());
    EXPECT_NEAR(Angle(gate), 90, kTolerance);
}

TEST_F(PortalGateTest, AResetInTheMiddleOfATurnRestartsTheBoardWithTheGateAtItsStart) {
    auto& camera = AddWideCamera(3);
    auto& gate = AddGate({5, 1}, Amount::_90, Sense::Left);
    auto& remote = AddSwitch({0, 0.3f}, gate);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return Turning(); }));
    RunSeconds(1.2);  // panned, the gate half turned

    // No tick follows the two resets before the checks, so flags, clock and camera must all be
    // restored at once, within the calls.
    gate.ResetGate();
    remote.ResetRemote();
    EXPECT_FALSE(remote.isTurnGateCorner);
    EXPECT_FALSE(gate.isCantRotate);
    EXPECT_FALSE(Turning());
    EXPECT_FALSE(common().isGamePause);
    EXPECT_EQ(RootScale(), 1);
    EXPECT_NEAR(camera.transform().position().x, 0, kTolerance);
    // Longer than what was left of the turn and the way back, so a movement that survived the
    // reset would show up here.
    RunSeconds(2.5);
    EXPECT_NEAR(Angle(gate), 0, kTolerance) << "the killed turn stays stopped";
    EXPECT_NEAR(camera.transform().position().x, 0, kTolerance);

    gate.RotateGate();
    // Covers the pan out, the turn and the pan back.
    RunSeconds(2.6);
    EXPECT_NEAR(Angle(gate), 90, kTolerance) << "the first use after a reset turns forth";
}

}  // namespace
}  // namespace taptail::boardtest
