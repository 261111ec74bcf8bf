/*
 * Checks what a board reset does to four kinds of monster. The fixture places one of each, enters
 * them in the GameManager's lists, ticks once and records where they stand and how they are
 * turned. The tests then let the snake out, let time pass, lose a life, reset the board and
 * compare the monsters with that record. One test follows monsters that are still active, the
 * other a monster that was switched off before the reset.
 */
#include <gtest/gtest.h>

#include "game/board/MonsterCircleController.h"
#include "game/board/MonsterController.h"
#include "game/board/MonsterFishController.h"
#include "game/board/MonsterRectController.h"
#include "tests/game/board/MonsterTestSupport.h"

namespace taptail::boardtest {
namespace {

using engine::Vec3;

// One monster of each kind, gathered by the level's manager as at level
// start, away from the snake.
class MonsterResetTest : public MonsterTest {
  protected:
    MonsterResetTest()
        : patrol_(AddMonster<MonsterController>(Settings::MonsterTag, {1, 1}, 90)),
          orbit_(AddMonster<MonsterCircleController>(Settings::MonsterCircleTag, {2, 1}, 0)),
          path_(AddMonster<MonsterRectController>(Settings::MonsterPathTag, {1, -1}, 0)),
          fish_(AddMonster<MonsterFishController>(Settings::MonsterFishTag, {2, -1}, 0)) {
        patrol_.direction = MonsterController::PatrolDirection::Right;
        patrol_.timeToMove = 1.2f;
        for (WaypointMonster* course :
             {static_cast<WaypointMonster*>(&path_), static_cast<WaypointMonster*>(&fish_)}) {
            const Vec3 at = PositionOf(*course);
            // The course is a single waypoint one unit below the start: the path monster goes from
            // (1, -1) towards (1, -2), the fish from (2, -1) towards (2, -2).
            course->listPath = {{at.x, at.y - 1}};
            course->timeToMove = 1.2f;
            course->timeRestPerPath = 0.5f;
        }
        GameManager& manager = *GameManager::Instance();
        manager.monsterList = {&patrol_.gameObject()};
        manager.monsterCircleList = {&orbit_.gameObject()};
        manager.monsterPathList = {&path_.gameObject()};
        manager.monsterFishList = {&fish_.gameObject()};
        // The record is taken after one tick with the snake still at home, so it holds the
        // monsters as they wait, not as they were built.
        engine_.Tick(kFrame);
        starts_ = Snapshot();
    }

    struct Placement {
        Vec3 position;
        float rotation;
    };

    std::vector<Placement> Snapshot() const {
        std::vector<Placement> placements;
        for (const engine::Behaviour* monster : Monsters())
            placements.push_back({PositionOf(*monster), RotationOf(*monster)});
        return placements;
    }

    // The order matters: names[] and the i < 2 test in ExpectAtStarts, and starts_[2] for the path
    // monster, all index by it.
    std::vector<const engine::Behaviour*> Monsters() const {
        return {&patrol_, &orbit_, &path_, &fish_};
    }

    void ExpectAtStarts(const char* when) {
        const auto now = Snapshot();
        const char* names[] = {"patrol", "orbit", "path", "fish"};
        for (std::size_t i = 0; i < now.size(); ++i) {
            ExpectNear(now[i].position, starts_[i].position, kTolerance,
                       std::string(names[i]) + " " + when);
            if (i < 2) {  // the course monsters keep the heading they had
                EXPECT_NEAR(now[i].rotation, starts_[i].rotation, kTolerance) << names[i];
            }
        }
    }

    // Lost to something else on the board, then the board put back.
    void LoseALifeAndReset() {
        GameManager::Instance()->ReduceLife();
        // Waits out the guard time plus 0.1 s, so that ResetGame is called after that interval has
        // ended.
        RunSeconds(GameManager::kResetGuardSeconds + 0.1);
        GameManager::Instance()->ResetGame();
    }

    MonsterController& patrol_;
    MonsterCircleController& orbit_;
    MonsterRectController& path_;
    MonsterFishController& fish_;
    std::vector<Placement> starts_;
};

TEST_F(MonsterResetTest, AfterALifeLostEveryMonsterIsBackAtItsStartWaitingForTheSnake) {
    LetSnakeOut();
    RunSeconds(7.3);  // every kind is somewhere along its course
    // Without this check the test could pass with monsters that had never moved.
    for (std::size_t i = 0; i < starts_.size(); ++i)
        EXPECT_GT(Vec3::Distance(Snapshot()[i].position, starts_[i].position), 0.05f) << i;

    LoseALifeAndReset();
    ASSERT_FALSE(common().isSnakeGoOut);
    ExpectAtStarts("after the reset");
    EXPECT_EQ(Triggers(fish_).back(), "Reset");
    RunSeconds(5);
    ExpectAtStarts("while the snake is at home");

    // The first outing may already have buzzed, so only the difference from this count is tested.
    const int buzzes = CountSound(SoundID::Bee);
    LetSnakeOut();
    RunSeconds(0.5);
    // Half a leg, less the fixed step it waited to start.
    EXPECT_NEAR(PositionOf(patrol_).x, 1.5f, 0.03f) << "the first leg again, outwards";
    EXPECT_EQ(CountSound(SoundID::Bee), buzzes + 1) << "this time with a buzz";
    EXPECT_NE(PositionOf(orbit_).y, 1) << "orbiting again";
    // The path monster's leg runs from y = -1 to y = -2, so passing -1.5 means it is over halfway.
    ASSERT_TRUE(RunUntil([&] { return PositionOf(path_).y < -1.5f; }, 3)) << "on its course";
}

TEST_F(MonsterResetTest, AMonsterHuntedDownStaysGoneThroughResets) {
    LetSnakeOut();
    RunSeconds(1);
    path_.gameObject().SetActive(false);  // as the Monster Hunter does
    // Two losses in a row show that a later reset does not bring the monster back either.
    for (int loss = 0; loss < 2; ++loss) {
        LoseALifeAndReset();
        LetSnakeOut();
        RunSeconds(4);
        EXPECT_FALSE(path_.gameObject().activeSelf());
    }
    EXPECT_EQ(PositionOf(path_), starts_[2].position) << "put back, but not brought back";
}

}  // namespace
}  // namespace taptail::boardtest
