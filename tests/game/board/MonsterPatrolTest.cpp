#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/board/MonsterController.h"
#include "tests/game/board/MonsterTestSupport.h"

namespace taptail::boardtest {
namespace {

using engine::Vec3;
using Direction = MonsterController::PatrolDirection;

class MonsterPatrolTest : public MonsterTest {
  protected:
    // A patrol from (1, 1) one unit to the right, one second per leg, whose
    // first frame has run with the snake still at home.
    MonsterController& AddPatrol(float rotation = 0) {
        auto& monster = AddMonster<MonsterController>(Settings::MonsterTag, {1, 1}, rotation);
        monster.direction = Direction::Right;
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
    RunSeconds(0.25);
    EXPECT_NEAR(X(monster), 1.15625f, kTolerance);  // smoothstep(0.25)
    RunSeconds(0.25);
    EXPECT_NEAR(X(monster), 1.5f, kTolerance);
    RunSeconds(0.5);
    EXPECT_NEAR(X(monster), 2, kTolerance);
    EXPECT_EQ(CountSound(SoundID::Bee), 0) << "the first leg is silent";

    RunSeconds(0.1);
    EXPECT_EQ(CountSound(SoundID::Bee), 1);
    EXPECT_TRUE(monster.isLerping());
    EXPECT_GT(RotationOf(monster), 0) << "turning about while heading back";
    ASSERT_TRUE(RunUntil([&] { return !monster.isLerping(); }, 1.1));
    EXPECT_NEAR(X(monster), 1, kTolerance);
    EXPECT_EQ(CountSound(SoundID::Bee), 1);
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
    ASSERT_GT(heading, 1);
    ASSERT_LT(heading, 179);
    Clock(GameClocks::Monster).SetLocalTimeScale(0);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(RotationOf(monster), heading) << "frozen mid-turn";
    ExpectNear(PositionOf(monster), place, kTolerance);
    Clock(GameClocks::Monster).SetLocalTimeScale(1);
    RunSeconds(0.1);
    EXPECT_GT(RotationOf(monster), heading) << "the turn went on from where it stood";
    EXPECT_LT(RotationOf(monster), 180);
}

TEST_F(MonsterPatrolTest, PausingTheBoardDuringASlowStopsItAndResumingGivesItTheSlowPaceAgain) {
    auto& monster = AddPatrol();
    Clock(GameClocks::Monster).SetLocalTimeScale(0.3f);
    LetSnakeOut();
    RunSeconds(1);
    EXPECT_NEAR(X(monster), 1.216f, kTolerance);  // smoothstep(0.3)
    Clock(GameClocks::Root).SetLocalTimeScale(0);
    RunSeconds(2);
    EXPECT_NEAR(X(monster), 1.216f, kTolerance);
    Clock(GameClocks::Root).SetLocalTimeScale(1);
    EXPECT_FLOAT_EQ(Clock(GameClocks::Monster).timeScale(), 0.3f);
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
    EXPECT_FALSE(monster.isLerping());
    EXPECT_EQ(CountSound(SoundID::Bee), 0);
}

TEST_F(MonsterPatrolTest, HalfTurnsCutShortByTheNextLegNeverLeaveItAskew) {
    auto& monster = AddPatrol(90);
    LetSnakeOut();
    RunSeconds(20.5);        // about twenty legs, each turn cut short by the next leg
    monster.timeToMove = 4;  // the next leg leaves the turn time to settle
    ASSERT_TRUE(RunUntil([&] { return !monster.isLerping(); }, 2));
    RunSeconds(3);
    const float heading = RotationOf(monster);
    EXPECT_TRUE(std::fabs(heading - 90) < 0.2f || std::fabs(heading - 270) < 0.2f) << heading;
}

TEST_F(MonsterPatrolTest, APatrolOfNoLengthStandsStillWithoutBuzzing) {
    engine::LogCapture log;
    auto& monster = AddMonster<MonsterController>(Settings::MonsterTag, {1, 1});
    monster.patrolRange = 0;
    engine_.Tick(kFrame);
    LetSnakeOut();
    RunSeconds(2);
    ExpectNear(PositionOf(monster), {1, 1}, 0);
    EXPECT_EQ(CountSound(SoundID::Bee), 0);
    EXPECT_EQ(
        log.Lines(),
        (std::vector<engine::LogLine>{
            {engine::LogLevel::Error, "Monster 'Monster' has no patrol range; it stands still"}}));
}

}  // namespace
}  // namespace taptail::boardtest
