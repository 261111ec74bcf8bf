/*
 * Plays the snake against the things that stand in its way or lie in its path, and checks what
 * each does to the run. Most tests place elements ahead of the head, start the run, step until a
 * shared flag or an object's state changes, and then look at lives, effects, sounds and saved
 * counts. Wall and mountain hits are table driven by level. The last test needs no snake: it
 * checks the small helpers that end effect objects and set a trail's layer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/DestroyParticle.h"
#include "game/board/DestroyPref.h"
#include "game/board/DiamondController.h"
#include "game/board/HelmetController.h"
#include "game/board/MountainController.h"
#include "game/board/RockController.h"
#include "game/board/TrailRendererSortLayer.h"
#include "game/board/TurnDirectionController.h"
#include "game/board/TussockController.h"
#include "game/board/WallController.h"
#include "tests/game/board/BoardTestSupport.h"

namespace taptail::boardtest {
namespace {

using engine::Vec3;

class BoardObstacleTest : public BoardTest {
  protected:
    // Rocks stand at x = 0, in the snake's upward path, so y alone decides the order in which the
    // head meets them.
    RockController& AddRock(float y, RockController::RockTypeChapter type) {
        auto& rock = PlaceElement<RockController>({0, y}, Settings::RockTag);
        rock.type = type;
        return rock;
    }
    bool Active(const engine::Component& element) { return element.gameObject().activeSelf(); }
};

TEST_F(BoardObstacleTest, AHelmetBreaksTheFirstRockAndTheSecondCostsALife) {
    auto& helmet = PlaceElement<HelmetController>({0, 0.4f}, Settings::HelmetTag);
    auto& first = AddRock(0.8f, RockController::RockTypeChapter::Chapter2Big);
    auto& second = AddRock(1.2f, RockController::RockTypeChapter::Chapter1Small);
    StartRun();
    // The helmet at 0.4 is met first, then the rocks at 0.8 and 1.2, so each wait below stops at
    // the next meeting in turn.
    ASSERT_TRUE(RunUntil([&] { return common().isHaveHelmet; }));
    EXPECT_FALSE(Active(helmet));
    EXPECT_EQ(EffectsOut(Settings::ShieldParticleEffectPool), 1);
    EXPECT_EQ(UserData::Instance().ShieldEat(), 1);
    EXPECT_EQ(CountSound(SoundID::GetShield), 1);

    ASSERT_TRUE(RunUntil([&] { return !Active(first); }));
    // Breaking the rock uses up the helmet, and the snake keeps moving; that leaves it bare for
    // the second rock.
    EXPECT_FALSE(common().isHaveHelmet);
    EXPECT_EQ(EffectsOut(Settings::Lv2BreakingRockEffectBigPool), 1);
    EXPECT_EQ(CountSound(SoundID::BreakShield), 1);
    EXPECT_FALSE(common().isCantMove);

    ASSERT_TRUE(RunUntil([&] { return common().isCantMove; }));
    EXPECT_TRUE(Active(second));
    // life counts the lives lost: it is 0 on an unharmed run and 1 after the first hit.
    EXPECT_EQ(common().life, 1);
    // The second rock costs the life but does not break, so its own breaking effect must not
    // appear.
    EXPECT_EQ(EffectsOut(Settings::Lv1BreakingRockEffectSmallPool), 0);
}

TEST_F(BoardObstacleTest, ASecondHelmetWaitsUntilTheFirstHasBroken) {
    PlaceElement<HelmetController>({0, 0.4f}, Settings::HelmetTag);
    // The spare lies between the first helmet and the rock, so the head passes over it while the
    // first is still worn.
    auto& spare = PlaceElement<HelmetController>({0, 0.8f}, Settings::HelmetTag);
    auto& rock = AddRock(1.2f, RockController::RockTypeChapter::Chapter1Big);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return !Active(rock); }));
    EXPECT_TRUE(Active(spare));
    EXPECT_EQ(UserData::Instance().ShieldEat(), 1);

    // The spare, moved into the snake's way, is taken now.
    spare.transform().SetPosition(head().transform().position() + Vec3{0, 0.2f, 0});
    ASSERT_TRUE(RunUntil([&] { return common().isHaveHelmet; }));
    EXPECT_FALSE(Active(spare));
    EXPECT_EQ(UserData::Instance().ShieldEat(), 2);
}

// The effect is held by address, so building the table does not read the string; its text is read
// only when the test runs.
struct HitCase {
    const char* name;
    bool mountain;
    int level;
    const std::string* effect;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in HitCase's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const HitCase& c, std::ostream* out) {
    *out << c.name;
}

class BoardHitTest : public BoardObstacleTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(BoardHitTest, EndsTheRunWithTheEffectOfItsChapter) {
    const HitCase& c = GetParam();
    MapManager::Instance()->currentLevelPlayed = c.level;
    if (c.mountain)
        PlaceElement<MountainController>({0, 0.4f});
    else
        PlaceElement<WallController>({0, 0.4f});
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return common().isCantMove; }));
    EXPECT_EQ(common().life, 1);
    EXPECT_EQ(EffectsOut(*c.effect), 1);
    // Takes whichever of the two pools is not expected, so the test also fails if both effects are
    // shown.
    const std::string& other = *c.effect == Settings::SnakeHitWallPool ? Settings::SnakeHitWaterPool
                                                                       : Settings::SnakeHitWallPool;
    EXPECT_EQ(EffectsOut(other), 0);
}

// Levels 50 and 51 lie on either side of the wall's change of effect. The mountain on level 51
// shows that its effect does not change with the wall's.
INSTANTIATE_TEST_SUITE_P(
    Levels, BoardHitTest,
    ::testing::Values(HitCase{"WallOnLevel50", false, 50, &Settings::SnakeHitWallPool},
                      HitCase{"WallOnLevel51", false, 51, &Settings::SnakeHitWaterPool},
                      HitCase{"MountainOnLevel51", true, 51, &Settings::SnakeHitWallPool}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardObstacleTest, BodySegmentsPassThroughAWall) {
    // Between the two starting segments: only the tail crosses it.
    PlaceElement<WallController>({0, -0.45f});
    StartRun();
    // Two seconds give the tail time to cross; no flag can be waited for, since nothing is meant
    // to happen.
    RunSeconds(2);
    EXPECT_FALSE(common().isCantMove);
    EXPECT_EQ(common().life, 0);
}

TEST_F(BoardObstacleTest, ATussockHoldsTheSnakeUntilATapSendsItOnUnturned) {
    PlaceElement<TussockController>({0, 0.4f});
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return common().isInTussock; }));
    const Vec3 held = head().transform().position();
    RunSeconds(1);
    // Compared exactly, as a held head must not drift at all.
    EXPECT_EQ(head().transform().position(), held);

    Tap();
    EXPECT_FALSE(common().isInTussock);
    RunSeconds(0.5);
    // The tap only releases the snake: the heading is still Up, where an ordinary tap would have
    // turned it.
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Up, kTolerance);
    EXPECT_GT(head().transform().position().y, held.y + 0.05f);
}

TEST_F(BoardObstacleTest, TurnTriggersTurnToTheirOwnSideWhateverTapsDo) {
    auto& left = PlaceElement<TurnDirectionController>({0, 0.4f});
    left.isRight = false;
    // Across the leftward path after the first turn.
    PlaceElement<TurnDirectionController>({-0.8f, 0.3f}, "Untagged", 0.6f);
    common().isTurnRight = false;
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return HeadRotation() != Settings::Direction::Up; }));
    // A left turn from Up gives Left, and a right turn from Left gives Up again, so the two
    // headings tell the sides apart.
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Left, kTolerance);
    ASSERT_TRUE(RunUntil([&] { return HeadRotation() != Settings::Direction::Left; }));
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Up, kTolerance);
}

TEST_F(BoardObstacleTest, ADiamondIsCountedAndGoesForGood) {
    auto& diamond = PlaceElement<DiamondController>({0, 0.4f});
    // The Ref tests false once the object is destroyed, while the plain reference would dangle;
    // use only the Ref after the run starts.
    engine::Ref<engine::GameObject> object = &diamond.gameObject();
    // The count is static and may carry over from other tests, so only the increase is checked.
    const int before = Common::diamond;
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return !object; }));
    EXPECT_EQ(Common::diamond, before + 1);
    // The head's animation may already have taken the trigger: its history keeps it.
    const auto& history = head().GetComponent<engine::Animator>()->triggerHistory();
    EXPECT_TRUE(std::any_of(history.begin(), history.end(), [](const auto& record) {
        return record.name == Settings::SnakeEatTrigger;
    }));
}

TEST_F(BoardObstacleTest, EffectHelpersEndTheirObjectAndPutTrailsOnTheLightLayer) {
    struct Case {
        float seconds;
        bool bad;  // logged and ended at once
    };
    // The 0.5 s case must be alive at 0.4 s and gone by 0.6 s. NaN and -1 skip the first wait and
    // must be gone within 0.2 s.
    for (const Case& c :
         {Case{0.5f, false}, Case{std::numeric_limits<float>::quiet_NaN(), true}, Case{-1, true}}) {
        SCOPED_TRACE(c.seconds);
        // A fresh capture for each case keeps one case's log lines from counting in the next.
        engine::LogCapture log;
        engine::GameObject& object = engine_.scene().CreateObject("Puff");
        object.AddComponent<DestroyParticle>().timeToDestoy = c.seconds;
        engine::Ref<engine::GameObject> puff = &object;
        if (!c.bad) {
            RunSeconds(c.seconds - 0.1);
            EXPECT_TRUE(puff);
        }
        RunSeconds(0.2);
        EXPECT_FALSE(puff);
        // Works both ways: a bad time must be logged, and a good one must log nothing.
        EXPECT_EQ(!log.Lines().empty(), c.bad);
    }

    engine::GameObject& flash = engine_.scene().CreateObject("Flash");
    engine::Ref<engine::GameObject> flashRef = &flash;
    flash.AddComponent<DestroyPref>().Destroy();
    // The object's end is checked after a tick, not straight after the Destroy call.
    engine_.Tick(kFrame);
    EXPECT_FALSE(flashRef);

    engine::GameObject& trail = engine_.scene().CreateObject("Trail");
    auto& renderer = trail.AddComponent<engine::SpriteRenderer>();
    trail.AddComponent<TrailRendererSortLayer>();
    engine_.Tick(kFrame);
    EXPECT_EQ(renderer.sortingLayerName, "Light");
}

}  // namespace
}  // namespace taptail::boardtest
