/*
 * Checks the monster that patrols between two points: the ends of its leg, its easing, its half
 * turns, its sound and what stops it. Legs wait for the snake to come out, then follow one
 * another, and each later leg starts with a buzz and a turn that goes on while the monster moves.
 * Progress is made in fixed steps of board time, so places can be worked out by hand at any frame
 * rate. A freeze holds a leg so that it can go on; a stopped run ends it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "game/board/MonsterController.h"
#include "tests/game/board/MonsterTestSupport.h"

namespace taptail::boardtest {
namespace {

using engine::Vec3;
using Direction = MonsterController::PatrolDirection;

class MonsterPatrolTest : public MonsterTest {
  protected:
    // A patrol from (1, 1) one unit to the right, one second per leg (a
    // `timeToMove` of 1.2), whose first frame has run with the snake still at
    // home.
    MonsterController& AddPatrol(float rotation = 0) {
        auto& monster = AddMonster<MonsterController>(Settings::MonsterTag, {1, 1}, rotation);
        monster.direction = Direction::Right;
        // Each 1/60 s of board time adds 0.02 to the leg's progress, so 1.2 takes 60 steps, which
        // is one second. The range keeps its default of one unit.
        monster.timeToMove = 1.2f;
        engine_.Tick(kFrame);
        return monster;
    }

    float X(const MonsterController& monster) { return PositionOf(monster).x; }
};

TEST_F(MonsterPatrolTest, TheFarEndLiesOnTheSideOfItsDirection) {
    struct Case {
        Direction direction;
        Vec3 offset;
    };
    const Case cases[] = {{Direction::Left, {-1.5f, 0}},
                          {Direction::Right, {1.5f, 0}},
                          {Direction::Top, {0, 1.5f}},
                          {Direction::Down, {0, -1.5f}}};
    for (const Case& c : cases) {
        auto& monster = AddMonster<MonsterController>(Settings::MonsterTag, {2, 3});
        monster.direction = c.direction;
        monster.patrolRange = 1.5f;
        engine_.Tick(kFrame);
        // Both ends are set in the first frame, while the snake is still at home: currentPos is
        // where the monster stands and patrolPos the far end.
        ExpectNear(monster.currentPos, {2, 3}, kTolerance);
        ExpectNear(monster.patrolPos, Vec3{2, 3} + c.offset, kTolerance,
                   std::to_string(static_cast<int>(c.direction)));
    }
}

TEST_F(MonsterPatrolTest, WaitsForTheSnakeThenEasesAlongItsLegAndBuzzesFromTheSecondLeg) {
    auto& monster = AddPatrol();
    RunSeconds(2);
    EXPECT_EQ(X(monster), 1) << "the snake is still at home";

    LetSnakeOut();
    // Smoothstep is 3t² - 2t³. At a quarter of the leg that is 0.1875 - 0.03125 = 0.15625, added
    // to the start at x = 1.
    RunSeconds(0.25);
    EXPECT_NEAR(X(monster), 1.15625f, kTolerance);  // smoothstep(0.25)
    RunSeconds(0.25);
    EXPECT_NEAR(X(monster), 1.5f, kTolerance);
    RunSeconds(0.5);
    EXPECT_NEAR(X(monster), 2, kTolerance);
    EXPECT_EQ(CountSound(SoundID::Bee), 0) << "the first leg is silent";

    // The first leg ended at one second, so this reaches into the leg back, which brings the first
    // buzz and the half turn.
    RunSeconds(0.1);
    EXPECT_EQ(CountSound(SoundID::Bee), 1);
    EXPECT_TRUE(monster.isLerping());
    EXPECT_GT(RotationOf(monster), 0) << "turning about while heading back";
    ASSERT_TRUE(RunUntil([&] { return !monster.isLerping(); }, 1.1));
    EXPECT_NEAR(X(monster), 1, kTolerance);
    EXPECT_EQ(CountSound(SoundID::Bee), 1);
}

TEST_F(MonsterPatrolTest, ALegKeepsItsPaceAndATurnItsEasingAtEveryFrameRate) {
    // Each 1/60 s of board time is one fixed step of progress and a turn of
    // fixed step x 5 of the way left, whatever the frame rate.
    for (const int fps : {60, 30, 144}) {
        SCOPED_TRACE(fps);
        auto& monster = AddPatrol();
        LetSnakeOut();
        const double frame = 1.0 / fps;
        const auto run = [&](double seconds) {
            // Adding 0.5 rounds to the nearest whole frame, so a product such as 71.999 still
            // gives 72 frames.
            engine_.RunFrames(static_cast<int>(seconds * fps + 0.5), frame);
        };
        run(0.5);
        EXPECT_NEAR(X(monster), 1.5f, kTolerance) << "half way after half a second";
        run(0.5);
        EXPECT_NEAR(X(monster), 2, kTolerance) << "a leg of 1.2 lasts one second";
        // The next leg starts at the next fixed step and the half turn with it.
        ASSERT_TRUE(engine_.RunUntil([&] { return RotationOf(monster) > 0; }, 0.1, frame));
        // The turn has already made its first step here, so the decay is measured from this
        // heading and not from 0.
        const float start = RotationOf(monster);
        run(0.5);
        const float left = 180 - RotationOf(monster);
        // Half a second holds 30 steps, each leaving 90% of the remaining angle. 0.9 to the power
        // 30 is about 0.042, so some 4% of the turn is still to go.
        EXPECT_NEAR(left, (180 - start) * std::pow(0.9f, 30), 0.5f) << "10% of the way a frame";
        engine_.scene().Destroy(monster.gameObject());
        // The next round's patrol must spend its first frame with the snake at home, as this one
        // did.
        common().isSnakeGoOut = false;
        engine_.Tick(frame);
    }
}

TEST_F(MonsterPatrolTest, FreezeHoldsALegAndATurnWhereTheyAreAndTheyGoOnFromThere) {
    auto& monster = AddPatrol();
    LetSnakeOut();
    RunSeconds(0.25);
    Clock(GameClocks::Monster).SetLocalTimeScale(0);
    RunSeconds(3);
    EXPECT_NEAR(X(monster), 1.15625f, kTolerance) << "frozen mid-leg";
    EXPECT_EQ(CountSound(SoundID::Bee), 0);
    Clock(GameClocks::Monster).SetLocalTimeScale(1);
    RunSeconds(0.25);
    EXPECT_NEAR(X(monster), 1.5f, kTolerance) << "the leg went on from where it stood";

    RunSeconds(0.8);  // into the half turn and the leg back
    const float heading = RotationOf(monster);
    const Vec3 place = PositionOf(monster);
    // These two guards make sure the second freeze really falls inside the turn; at either end a
    // held heading would prove nothing.
    ASSERT_GT(heading, 1);
    ASSERT_LT(heading, 179);
    Clock(GameClocks::Monster).SetLocalTimeScale(0);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(RotationOf(monster), heading) << "frozen mid-turn";
    ExpectNear(PositionOf(monster), place, kTolerance);
    Clock(GameClocks::Monster).SetLocalTimeScale(1);
    // A short run is enough to see the turn move on without reaching 180.
    RunSeconds(0.1);
    EXPECT_GT(RotationOf(monster), heading) << "the turn went on from where it stood";
    EXPECT_LT(RotationOf(monster), 180);
}

TEST_F(MonsterPatrolTest, PausingTheBoardDuringASlowStopsItAndResumingGivesItTheSlowPaceAgain) {
    auto& monster = AddPatrol();
    Clock(GameClocks::Monster).SetLocalTimeScale(0.3f);
    LetSnakeOut();
    // At a scale of 0.3, one second brings the leg to t = 0.3: 0.27 - 0.054 = 0.216.
    RunSeconds(1);
    EXPECT_NEAR(X(monster), 1.216f, kTolerance);  // smoothstep(0.3)
    // The root clock sits above the monster clock. Stopping it halts the patrol but leaves the
    // monster clock's own 0.3 in place, so the slow pace returns with the root's scale.
    Clock(GameClocks::Root).SetLocalTimeScale(0);
    RunSeconds(2);
    EXPECT_NEAR(X(monster), 1.216f, kTolerance);
    Clock(GameClocks::Root).SetLocalTimeScale(1);
    EXPECT_FLOAT_EQ(Clock(GameClocks::Monster).timeScale(), 0.3f);
    // The paused seconds add nothing, so t is now 0.6: 1.08 - 0.432 = 0.648.
    RunSeconds(1);
    EXPECT_NEAR(X(monster), 1.648f, kTolerance);  // smoothstep(0.6)
}

TEST_F(MonsterPatrolTest, AStoppedRunEndsTheLegWhereItIsAndStartsNoOther) {
    auto& monster = AddPatrol();
    LetSnakeOut();
    RunSeconds(0.5);
    common().isCantMove = true;
    RunSeconds(3);
    EXPECT_NEAR(X(monster), 1.5f, kTolerance);
    // Unlike a freeze, which only holds a leg, a stopped run ends it, so isLerping turns false
    // with the monster left half way.
    EXPECT_FALSE(monster.isLerping());
    EXPECT_EQ(CountSound(SoundID::Bee), 0);
}

TEST_F(MonsterPatrolTest, HalfTurnsCutShortByTheNextLegNeverLeaveItAskew) {
    auto& monster = AddPatrol(90);
    LetSnakeOut();
    RunSeconds(20.5);        // about twenty legs, each turn cut short by the next leg
    monster.timeToMove = 4;  // the next leg leaves the turn time to settle
    // Waits out the leg in progress. The next takes 4 / 0.02 = 200 steps, about 3.3 seconds, so
    // the three seconds below fall within it and the turn is not cut short.
    ASSERT_TRUE(RunUntil([&] { return !monster.isLerping(); }, 2));
    RunSeconds(3);
    const float heading = RotationOf(monster);
    // The patrol began at 90 and each half turn adds 180, so either heading is right depending on
    // how many turns were made. Anything between would be an error left over from the cut turns.
    EXPECT_TRUE(std::fabs(heading - 90) < 0.2f || std::fabs(heading - 270) < 0.2f) << heading;
}

TEST_F(MonsterPatrolTest, APatrolOfNoLengthStandsStillWithoutBuzzing) {
    engine::LogCapture log;
    auto& monster = AddMonster<MonsterController>(Settings::MonsterTag, {1, 1});
    // Set before the first frame, in which the monster works out its far end.
    monster.patrolRange = 0;
    engine_.Tick(kFrame);
    LetSnakeOut();
    RunSeconds(2);
    ExpectNear(PositionOf(monster), {1, 1}, 0);
    EXPECT_EQ(CountSound(SoundID::Bee), 0);
    // The whole log is compared, so the error must appear exactly once with nothing else beside
    // it.
    EXPECT_EQ(
        log.Lines(),
        (std::vector<engine::LogLine>{
            {engine::LogLevel::Error, "Monster 'Monster' has no patrol range; it stands still"}}));
}

}  // namespace
}  // namespace taptail::boardtest
