/*
 * Puts each kind of monster in contact with the snake and checks who gets hurt. Kinds supplies a
 * name and an adding function per kind, so one loop covers patrol, orbit, path and fish alike. A
 * hit on the head stops the run, raises life by one and takes an effect from the pool.
 * Immortality, a touch on the body and a run already over must each leave those values alone.
 * Remove puts the shared run state back between kinds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/board/MonsterCircleController.h"
#include "game/board/MonsterController.h"
#include "game/board/MonsterFishController.h"
#include "game/board/MonsterRectController.h"
#include "tests/game/board/MonsterTestSupport.h"

namespace taptail::boardtest {
namespace {

using engine::Vec2;

class MonsterContactTest : public MonsterTest {
  protected:
    using Adder = std::function<engine::Behaviour&(Vec2)>;

    // Every kind, placed by the test (the snake is at home, so none moves).
    std::vector<std::pair<const char*, Adder>> Kinds() {
        // The lambdas work through the fixture, so the list must not outlive the test that asked
        // for it.
        return {
            {"patrol",
             [&](Vec2 at) -> engine::Behaviour& {
                 // The return type is spelled out because a lambda without it would return by
                 // value, and the caller needs a reference to the monster in the scene.
                 return AddMonster<MonsterController>(Settings::MonsterTag, at);
             }},
            {"orbit",
             [&](Vec2 at) -> engine::Behaviour& {
                 return AddMonster<MonsterCircleController>(Settings::MonsterCircleTag, at);
             }},
            {"path",
             [&](Vec2 at) -> engine::Behaviour& {
                 auto& monster = AddMonster<MonsterRectController>(Settings::MonsterPathTag, at);
                 // One waypoint gives the monster a proper course; with an empty list it would log
                 // an error.
                 monster.listPath = {{at.x + 1, at.y}};
                 return monster;
             }},
            {"fish",
             [&](Vec2 at) -> engine::Behaviour& {
                 auto& monster = AddMonster<MonsterFishController>(Settings::MonsterFishTag, at);
                 monster.listPath = {{at.x + 1, at.y}};
                 return monster;
             }},
        };
    }

    Vec2 LastSegmentPosition() {
        return engine_.scene().Find(Settings::SnakeLastSegment)->transform().position().xy();
    }

    // The monster goes after the check, so the next kind meets a fresh run.
    void Remove(engine::Behaviour& monster) {
        // The life count goes up with each loss, so a fresh run has 0. Leaving isCantMove set
        // would make the next monster's touch go unnoticed.
        engine_.scene().Destroy(monster.gameObject());
        common().isCantMove = false;
        common().isImmortal = false;
        common().life = 0;
        RunSeconds(0.1);
    }
};

TEST_F(MonsterContactTest, TheHeadTouchingAnyMonsterCostsALifeWithAHitAtTheHead) {
    for (const auto& [kind, add] : Kinds()) {
        SCOPED_TRACE(kind);
        // Effects from earlier kinds may still be out, so the check compares with the count before
        // this touch.
        const int effects = EffectsOut(Settings::SnakeHitMonsterPool);
        // The head stands at the origin while the snake is at home, so the monster is placed right
        // on it.
        engine::Behaviour& monster = add({0, 0});
        RunSeconds(0.1);
        EXPECT_TRUE(common().isCantMove);
        EXPECT_EQ(common().life, 1);
        EXPECT_EQ(EffectsOut(Settings::SnakeHitMonsterPool), effects + 1);
        Remove(monster);
    }
    // Counted after the loop, so this is one buzz over all four kinds.
    EXPECT_EQ(CountSound(SoundID::Bee), 1) << "the orbit buzzes when it hits";
}

TEST_F(MonsterContactTest, NothingHappensWhileImmortalOrForTheBody) {
    for (const auto& [kind, add] : Kinds()) {
        for (const bool immortal : {true, false}) {
            SCOPED_TRACE(std::string(kind) + (immortal ? " on the immortal head" : " on the body"));
            common().isImmortal = immortal;
            // The body case runs with immortality off, so it shows that a touch on the tail is
            // harmless in itself.
            engine::Behaviour& monster = add(immortal ? Vec2{0, 0} : LastSegmentPosition());
            RunSeconds(0.1);
            EXPECT_FALSE(common().isCantMove);
            EXPECT_EQ(common().life, 0);
            EXPECT_EQ(EffectsOut(Settings::SnakeHitMonsterPool), 0);
            Remove(monster);
        }
    }
    EXPECT_EQ(CountSound(SoundID::Bee), 0);
}

TEST_F(MonsterContactTest, ASnakeWhoseRunHasEndedIsNotHitAgain) {
    common().isCantMove = true;  // lost to a wall a moment ago
    // The first kind is the patrol. With isCantMove already set, its touch must not cost a second
    // life.
    Kinds()[0].second({0, 0});
    RunSeconds(0.1);
    EXPECT_EQ(common().life, 0);
    EXPECT_EQ(EffectsOut(Settings::SnakeHitMonsterPool), 0);
}

}  // namespace
}  // namespace taptail::boardtest
