/*
 * Checks the monster that circles a point: where the centre lies, how fast and which way it goes,
 * and what holds it. The centre is worked out in the first frame from the monster's place,
 * direction and radius, so the tests set those fields between adding the monster and ticking the
 * engine. Motion starts once the snake is out and runs on the monster clock. Expected places come
 * from OnCircle, which computes the same circle independently.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/board/MonsterCircleController.h"
#include "tests/game/board/MonsterTestSupport.h"

namespace taptail::boardtest {
namespace {

using engine::Vec3;
using Direction = MonsterCircleController::PatrolDirection;

class MonsterCircleTest : public MonsterTest {
  protected:
    // An orbit of radius 1 about the point one unit left of (3, 0).
    MonsterCircleController& AddOrbit() {
        auto& monster = AddMonster<MonsterCircleController>(Settings::MonsterCircleTag, {3, 0});
        // The radius keeps its default of 1, which puts the centre at (2, 0).
        monster.direction = Direction::Left;
        engine_.Tick(kFrame);
        return monster;
    }

    // Where the orbit stands after the given degrees about (2, 0).
    static Vec3 OnCircle(float degrees) {
        // Zero degrees is the starting place (3, 0), and negative angles run clockwise: -65 gives
        // about (2.42, -0.91).
        const float radians = degrees * engine::kDegToRad;
        return {2 + std::cos(radians), std::sin(radians)};
    }
};

TEST_F(MonsterCircleTest, TheCentreLiesOnTheSideOfItsDirection) {
    struct Case {
        Direction direction;
        Vec3 centre;
    };
    // From (1, 1) with radius 0.5, Left gives the centre (0.5, 1), and v, the offset from centre
    // to monster, is then (0.5, 0).
    const Case cases[] = {{Direction::Left, {0.5f, 1}},
                          {Direction::Right, {1.5f, 1}},
                          {Direction::Top, {1, 1.5f}},
                          {Direction::Down, {1, 0.5f}}};
    for (const Case& c : cases) {
        auto& monster = AddMonster<MonsterCircleController>(Settings::MonsterCircleTag, {1, 1});
        monster.direction = c.direction;
        monster.radius = 0.5f;
        engine_.Tick(kFrame);
        ExpectNear(monster.center, c.centre, kTolerance,
                   std::to_string(static_cast<int>(c.direction)));
        ExpectNear(monster.v, Vec3{1, 1} - c.centre, kTolerance);
    }
}

TEST_F(MonsterCircleTest, CirclesClockwiseAtSixtyFiveDegreesASecondTurningWithItsPath) {
    auto& monster = AddOrbit();
    RunSeconds(1);
    ExpectNear(PositionOf(monster), {3, 0}, 0, "the snake is still at home");

    LetSnakeOut();
    RunSeconds(1);
    ExpectNear(PositionOf(monster), OnCircle(-65), kTolerance);
    // The rotation is read back between 0 and 360, so -65 degrees appears as 295.
    EXPECT_NEAR(RotationOf(monster), 360 - 65, 0.01f);

    // The orbit began one second ago, when the snake came out.
    const double started = engine_.time().time - 1;
    RunSeconds(1);  // past the start, so the test below waits for a whole lap
    // A lap takes 360 / 65, about 5.54 seconds. Two have passed, so some 3.5 remain, well inside
    // the limit of 6.
    ASSERT_TRUE(RunUntil([&] { return Vec3::Distance(PositionOf(monster), {3, 0}) < 0.02f; }, 6));
    EXPECT_NEAR(engine_.time().time - started, 360.0 / 65, 0.02) << "one lap";
    // After a lap the heading may be just below 360 or just above 0. Adding 1 first brings both
    // sides together: 359.5 becomes 0.5, close to the expected 1.
    EXPECT_NEAR(engine::NormalizeDegrees(RotationOf(monster) + 1), 1, 1.5f);
}

TEST_F(MonsterCircleTest, FreezeAndAStoppedRunHoldItAndItGoesOnFromThere) {
    auto& monster = AddOrbit();
    LetSnakeOut();
    RunSeconds(0.5);
    for (const char* hold : {"frozen", "stopped"}) {
        SCOPED_TRACE(hold);
        const Vec3 place = PositionOf(monster);
        const float heading = RotationOf(monster);
        // The comparison goes through std::string because two char pointers would compare
        // addresses, not text.
        if (hold == std::string("frozen"))
            Clock(GameClocks::Monster).SetLocalTimeScale(0);
        else
            common().isCantMove = true;
        RunSeconds(2);
        ExpectNear(PositionOf(monster), place, 0);
        EXPECT_EQ(RotationOf(monster), heading);
        // Both holds are lifted whichever one was set, so the next round starts with a moving
        // orbit.
        Clock(GameClocks::Monster).SetLocalTimeScale(1);
        common().isCantMove = false;
    }
    // Half a second before the holds and half a second now make one second of motion; the four
    // seconds held must add nothing.
    RunSeconds(0.5);
    ExpectNear(PositionOf(monster), OnCircle(-65), kTolerance, "a second of orbit in all");
}

}  // namespace
}  // namespace taptail::boardtest
