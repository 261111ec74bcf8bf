/*
 * Checks the two monsters that follow waypoints, the path monster and the fish. Both go through
 * the same cycle once the snake is out: rest, turn, fly or swim a leg, land, and after the last
 * waypoint head back to the start. The fish also waits about four seconds before and after each
 * leg. The tests follow this cycle through the recorded animation triggers, whose start and land
 * names mark the two ends of a leg. The freeze test then compares an interrupted course with an
 * unbroken one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "game/board/MonsterFishController.h"
#include "game/board/MonsterRectController.h"
#include "tests/game/board/MonsterTestSupport.h"

namespace taptail::boardtest {
namespace {

using engine::Vec3;

class MonsterPathTest : public MonsterTest {
  protected:
    // A waypoint monster at (2, 2): one second per leg and per rest.
    template <class Monster>
    Monster& AddCourse(const std::string& tag, std::vector<engine::Vec2> waypoints) {
        auto& monster = AddMonster<Monster>(tag, {2, 2});
        // The fields are filled in before the first frame runs, so the monster starts with its
        // course already in place.
        monster.listPath = std::move(waypoints);
        // A value of 1.2 makes a leg last one second, not 1.2.
        monster.timeToMove = 1.2f;
        monster.timeRestPerPath = 1;
        engine_.Tick(kFrame);
        return monster;
    }

    static int CountTrigger(const engine::Behaviour& monster, const std::string& trigger) {
        const auto names = Triggers(monster);
        return static_cast<int>(std::count(names.begin(), names.end(), trigger));
    }

    // Where the monster stands at each of its next landings.
    std::vector<Vec3> Landings(const engine::Behaviour& monster, const std::string& landTrigger,
                               int count) {
        std::vector<Vec3> points;
        // Counting starts from the landings already behind the monster. With one behind it and a
        // count of 3, the loop waits for landings 2, 3 and 4 in turn.
        for (int landed = CountTrigger(monster, landTrigger); count-- > 0;) {
            ++landed;
            // A timeout is noted without leaving the loop, so the list still gets its full number
            // of points.
            EXPECT_TRUE(RunUntil([&] { return CountTrigger(monster, landTrigger) == landed; }, 20));
            points.push_back(PositionOf(monster));
        }
        return points;
    }
};

// A fatal assertion needs a function returning void, and it leaves this helper only, not the
// calling test. The zero tolerance means a landing must end exactly on its waypoint.
void ExpectCourse(const std::vector<Vec3>& actual, const std::vector<Vec3>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        ExpectNear(actual[i], expected[i], 0, "landing " + std::to_string(i));
}

TEST_F(MonsterPathTest, OneWaypointShuttlesBackAndForthRestingAndTurningAtBothEnds) {
    auto& monster = AddCourse<MonsterRectController>(Settings::MonsterPathTag, {{3, 2}});
    // Three seconds would cover the one-second rest and the turn, so standing still here shows
    // that the rest has not begun counting either.
    RunSeconds(3);
    ExpectNear(PositionOf(monster), {2, 2}, 0, "the snake is still at home");
    EXPECT_EQ(RotationOf(monster), 0);

    LetSnakeOut();
    RunSeconds(0.9);
    EXPECT_EQ(RotationOf(monster), 0) << "resting";
    EXPECT_TRUE(RunUntil([&] { return CountTrigger(monster, "ChimStart") == 1; }, 2));
    // The leg runs to the right and the heading is 180; on the way back to the left it is 0 again.
    EXPECT_NEAR(RotationOf(monster), 180, 5) << "facing away from the way it goes";
    EXPECT_EQ(CountSound(SoundID::Raven), 1);

    ExpectCourse(Landings(monster, "ChimLand", 1), {{3, 2}});
    RunSeconds(0.9);
    ExpectNear(PositionOf(monster), {3, 2}, 0, "resting at the waypoint");
    EXPECT_NEAR(RotationOf(monster), 180, 5) << "not turned yet";
    ExpectCourse(Landings(monster, "ChimLand", 3), {{2, 2}, {3, 2}, {2, 2}});
    // Measures the distance from 0 on either side, so 358 counts as 2 degrees off.
    EXPECT_LT(std::min(RotationOf(monster), 360 - RotationOf(monster)), 5);
    // One call per leg: four starts have led to the four landings.
    EXPECT_EQ(CountSound(SoundID::Raven), 4);
    EXPECT_EQ(monster.posIndex, 0);
}

TEST_F(MonsterPathTest, TheCourseRunsThroughEveryWaypointAndBackToItsStart) {
    // Three waypoints and the return make four landings; the fifth, on the first waypoint again,
    // shows that the course repeats.
    auto& monster =
        AddCourse<MonsterRectController>(Settings::MonsterPathTag, {{3, 2}, {3, 3}, {2, 3}});
    LetSnakeOut();
    ExpectCourse(Landings(monster, "ChimLand", 5), {{3, 2}, {3, 3}, {2, 3}, {2, 2}, {3, 2}});
}

TEST_F(MonsterPathTest, TheFishSplashesAndWaitsBeforeAndAfterEveryLegFacingAcrossItsWay) {
    auto& monster = AddCourse<MonsterFishController>(Settings::MonsterFishTag, {{3, 2}});
    LetSnakeOut();
    // For the fish, this trigger comes at the surfacing, about four seconds before it moves.
    ASSERT_TRUE(RunUntil([&] { return CountTrigger(monster, "SharkStart") == 1; }, 3));
    EXPECT_NEAR(RotationOf(monster), 270, 5);
    EXPECT_EQ(CountSound(SoundID::Whale), 1);
    EXPECT_EQ(CountSound(SoundID::Raven), 0);
    // Just short of the four-second wait, so the fish must still be exactly at its start.
    RunSeconds(3.9);
    ExpectNear(PositionOf(monster), {2, 2}, 0, "surfacing");

    ExpectCourse(Landings(monster, "SharkLand", 1), {{3, 2}});
    // The splash sounds at the surfacing and again at the landing, two for each leg.
    EXPECT_EQ(CountSound(SoundID::Whale), 2);
    // Four seconds of waiting and one of rest make five, so at 4.9 the turn has not begun.
    RunSeconds(4.9);  // the landing wait and the rest
    EXPECT_NEAR(RotationOf(monster), 270, 5) << "still facing the same way";
    ASSERT_TRUE(RunUntil([&] { return CountTrigger(monster, "SharkStart") == 2; }, 2));
    EXPECT_NEAR(RotationOf(monster), 90, 5);
    EXPECT_EQ(CountSound(SoundID::Whale), 3);
}

// Runs the same pair of monsters twice, once straight through and once frozen at five moments, and
// expects both runs to end alike. Frozen time must not count toward any stage of the cycle.
TEST_F(MonsterPathTest, FreezeHoldsRestsTurnsWaitsAndLegsWhereTheyAre) {
    struct Pause {
        const char* during;
        double at;  // seconds of board time since the snake came out
    };
    // The path flies from about 1.75 s to 2.75 s and back from about 4.5 s;
    // the fish surfaces at 1.75 s and swims from 5.75 s.
    const Pause pauses[] = {{"the rest", 0.5},
                            {"the turn", 1.3},
                            {"the path's leg and the fish's wait", 2.2},
                            {"the path's turn back", 4},
                            {"the fish's leg", 6.2}};
    // This ends inside the fish's first leg, which lasts from about 5.75 to 6.75 seconds, so the
    // final comparison catches it in motion.
    constexpr double kBoardTime = 6.4;
    struct Course {
        Vec3 path, fish;
        float pathHeading, fishHeading;
    };
    // Runs a fresh pair for the board time, frozen for a while at each pause.
    const auto run = [&](bool withPauses) {
        auto& path = AddCourse<MonsterRectController>(Settings::MonsterPathTag, {{3, 2}});
        auto& fish = AddCourse<MonsterFishController>(Settings::MonsterFishTag, {{3, 2}});
        LetSnakeOut();
        double boardTime = 0;
        for (const Pause& pause : pauses) {
            if (!withPauses) break;
            SCOPED_TRACE(pause.during);
            // Pause times are counted from the start of the run, so only the difference is run:
            // from 0.5 to 1.3 is 0.8 seconds.
            RunSeconds(pause.at - boardTime);
            boardTime = pause.at;
            const Course before{PositionOf(path), PositionOf(fish), RotationOf(path),
                                RotationOf(fish)};
            // The number of triggers shows whether a new stage began during the freeze, even if
            // nothing moved.
            const auto triggers = Triggers(path).size() + Triggers(fish).size();
            Clock(GameClocks::Monster).SetLocalTimeScale(0);
            // Five seconds is longer than the rest, the turn, the leg or the fish's wait, so a
            // stage timed by a clock that kept running would end here and show.
            RunSeconds(5);
            ExpectNear(PositionOf(path), before.path, 0);
            ExpectNear(PositionOf(fish), before.fish, 0);
            EXPECT_EQ(RotationOf(path), before.pathHeading);
            EXPECT_EQ(RotationOf(fish), before.fishHeading);
            EXPECT_EQ(Triggers(path).size() + Triggers(fish).size(), triggers);
            Clock(GameClocks::Monster).SetLocalTimeScale(1);
        }
        RunSeconds(kBoardTime - boardTime);
        const Course after{PositionOf(path), PositionOf(fish), RotationOf(path), RotationOf(fish)};
        // Removing the pair and sending the snake home gives the next run the same starting
        // conditions; otherwise its monsters would set off during their first frame.
        engine_.scene().Destroy(path.gameObject());
        engine_.scene().Destroy(fish.gameObject());
        common().isSnakeGoOut = false;
        engine_.Tick(kFrame);
        return after;
    };
    const Course unbroken = run(false);
    const Course paused = run(true);
    ExpectNear(paused.path, unbroken.path, kTolerance, "path");
    ExpectNear(paused.fish, unbroken.fish, kTolerance, "fish");
    EXPECT_NEAR(paused.pathHeading, unbroken.pathHeading, 0.01f);
    EXPECT_NEAR(paused.fishHeading, unbroken.fishHeading, 0.01f);
    EXPECT_GT(unbroken.fish.x, 2) << "the fish is under way by the end";
    EXPECT_LT(unbroken.fish.x, 3);
}

TEST_F(MonsterPathTest, WithoutWaypointsItStandsStillAlsoAfterAReset) {
    // The capture is opened before the monsters exist, so an error from their first frame is
    // caught.
    engine::LogCapture log;
    auto& path = AddCourse<MonsterRectController>(Settings::MonsterPathTag, {});
    auto& fish = AddCourse<MonsterFishController>(Settings::MonsterFishTag, {});
    LetSnakeOut();
    RunSeconds(3);
    // A reset starts the course over, which must neither reach into the empty list nor log the
    // error a second time.
    path.ResetMonster();
    fish.ResetMonster();
    // Ten seconds would be enough for a fish to rest, turn, wait and swim: 1 + 0.75 + 4 + 1 is
    // under 7.
    RunSeconds(10);
    // The casts bring both pointers to the common base class that the list and the helpers use.
    for (const engine::Behaviour* monster :
         {static_cast<engine::Behaviour*>(&path), static_cast<engine::Behaviour*>(&fish)}) {
        ExpectNear(PositionOf(*monster), {2, 2}, 0);
        EXPECT_EQ(RotationOf(*monster), 0);
    }
    EXPECT_EQ(CountSound(SoundID::Raven) + CountSound(SoundID::Whale), 0);
    const auto lines = log.Lines();
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(),
                   engine::LogLine{engine::LogLevel::Error,
                                   "Monster 'MonsterPath' has no waypoints; it stands still"}),
        1);
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(),
                   engine::LogLine{engine::LogLevel::Error,
                                   "Monster 'MonsterFish' has no waypoints; it stands still"}),
        1);
}

}  // namespace
}  // namespace taptail::boardtest
