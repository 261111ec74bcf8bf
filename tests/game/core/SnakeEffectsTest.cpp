/*
 * Checks the snake's visible side effects on an otherwise empty board: the turn indicator, food
 * sensing, helmet sparkle, swallow ripple, corner removal and sprint trail. Each fixture test
 * changes the shared run flags in Common or calls the snake, lets the engine tick, then reads back
 * animator, sprite or particle state. Ticks matter because much of the reaction happens in the
 * frame update and not in the call itself. The last test stands apart and feeds angles straight to
 * a static function, with no engine.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/board/FoodController.h"
#include "game/board/ReverseFoodController.h"
#include "game/core/Common.h"
#include "game/core/EmptyBoard.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"
#include "game/progress/UserData.h"
#include "support/Frames.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

using testing::kFrame;

class SnakeEffectsTest : public ::testing::Test {
  protected:
    SnakeEffectsTest() {
        board_ = EmptyBoard::Build(engine_);
        // A frame of zero length lets the freshly built board update once without moving its
        // clocks, so the tests' timings start from zero.
        engine_.Tick(0);
    }
    MySnake& snake() { return *board_.snake; }
    // Adding 0.5 before the cast rounds to the nearest whole number of frames; plain truncation
    // could lose a frame to floating-point error.
    void RunSeconds(double s) { engine_.RunFrames(static_cast<int>(s / kFrame + 0.5), kFrame); }

    // Tag, collider and position are set before the food component is added, so the component
    // finds its object complete from its first moment.
    template <class Food>
    Food& PlaceFood(const std::string& tag, engine::Vec3 at) {
        engine::GameObject& food = engine_.scene().CreateObject("Food");
        food.SetTag(tag);
        food.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.2f, 0.2f});
        food.transform().SetPosition(at);
        return food.AddComponent<Food>();
    }

    testing::ScratchRecord record_{"taptail-effects"};  // first: outlives the engine
    engine::Engine engine_;
    EmptyBoard board_;
};

// Shown at 0 s and again at 1.5 s, the indicator is still up at 3.0 s, although the first
// countdown alone would have hidden it at 2.0 s. At 3.6 s, 2.1 s after the second call, it is
// gone.
TEST_F(SnakeEffectsTest, DirectionIndicatorShowsTheTurnSideAndHidesAfterTwoRealSeconds) {
    board_.common->isTurnRight = false;
    snake().ShowDirection();
    auto& indicator = *snake().snakeDirection;
    EXPECT_TRUE(indicator.activeSelf());
    EXPECT_TRUE(indicator.GetComponent<engine::Animator>()->IsTriggerSet("TurnLeft"));

    engine_.time().timeScale = 0;  // real time: the hide does not wait for the game
    RunSeconds(1.5);
    snake().ShowDirection();  // shown again: the countdown starts over
    RunSeconds(1.5);
    EXPECT_TRUE(indicator.activeSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(indicator.activeSelf());
}

TEST_F(SnakeEffectsTest, FoodNearTheHeadIsSensedUntilEaten) {
    auto& food = PlaceFood<FoodController>(Settings::FoodTag, {0, 0.3f, 0});
    engine_.Tick(kFrame);  // the collider joins the world
    engine_.Tick(kFrame);
    auto* animator = snake().gameObject().GetComponent<engine::Animator>();
    EXPECT_TRUE(snake().isNearFood);
    EXPECT_TRUE(animator->GetBool("SnakeSeeFood"));
    // The food object stays where it is; the flag alone must end the sensing.
    food.isEaten = true;
    engine_.Tick(kFrame);
    EXPECT_FALSE(snake().isNearFood);
    EXPECT_FALSE(animator->GetBool("SnakeSeeFood"));
}

// The food lies beside the head the whole time, so the change in isNearFood comes from isCantMove
// and not from distance.
TEST_F(SnakeEffectsTest, ReverseFoodIsNotSensedWhileTheRunIsStopped) {
    PlaceFood<ReverseFoodController>(Settings::ReverseFoodTag, {0.3f, 0, 0});
    board_.common->isCantMove = true;
    RunSeconds(0.1);
    EXPECT_FALSE(snake().isNearFood);
    board_.common->isCantMove = false;
    RunSeconds(0.1);
    EXPECT_TRUE(snake().isNearFood);
}

TEST_F(SnakeEffectsTest, HelmetEffectsFollowTheHelmetFlag) {
    board_.common->isHaveHelmet = true;
    engine_.Tick(kFrame);
    EXPECT_TRUE(snake().helmetStarPS->emissionEnabled());
    EXPECT_TRUE(snake().helmetRingPS->emissionEnabled());
    snake().DestroyHelmet();
    // The emitters are read after a frame has passed, since they follow the flag in the update.
    engine_.Tick(kFrame);
    EXPECT_FALSE(board_.common->isHaveHelmet);
    EXPECT_FALSE(snake().helmetStarPS->emissionEnabled());
    EXPECT_FALSE(snake().helmetRingPS->emissionEnabled());
}

// The punch passes from piece to piece 0.3 s apart: Mid at 0.3 s, Last at 0.6 s, the new tail at
// 0.9 s. At 0.4 s Mid is therefore swinging while the tail still rests, and by 1.9 s both are back
// at their own size.
TEST_F(SnakeEffectsTest, SwallowRippleRunsDownTheBodyEveryThreeTenthsOfASecond) {
    snake().AddChild();
    const auto pieces = board_.Pieces();  // head, Mid, Last, new
    // The scale is read from a piece's first child, which carries the picture, and not from the
    // piece itself.
    auto spriteScale = [&](std::size_t i) {
        return pieces[i]->gameObject().children().front()->transform().localScale().x;
    };
    // Resting sizes are taken after AddChild, because growth rescales the whole body.
    const float midRest = spriteScale(1);
    const float tailRest = spriteScale(3);
    snake().segment->PunchSegment();
    RunSeconds(0.4);  // Mid punched at 0.3 s, mid-swing now
    EXPECT_NE(spriteScale(1), midRest);
    EXPECT_FLOAT_EQ(spriteScale(3), tailRest);
    RunSeconds(1.5);  // every punch has ended at its resting size
    EXPECT_FLOAT_EQ(spriteScale(1), midRest);
    EXPECT_FLOAT_EQ(spriteScale(3), tailRest);
}

TEST_F(SnakeEffectsTest, TheTailRemovesACornerItReachesAfterTwiceItsAnimation) {
    engine::GameObject& corner = engine_.scene().CreateObject("Corner");
    corner.SetTag(Settings::SnakeCorner);
    corner.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.1f, 0.1f});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {engine::AnimatorState::Looping("Idle", 0.25f)};
    controller->defaultState = "Idle";
    auto& animator = corner.AddComponent<engine::Animator>();
    animator.SetController(controller);
    corner.transform().SetPosition({0, -0.7f, 0});  // within the tail's bar only
    // The reference turns false once its object is destroyed, so the later checks need not touch
    // the corner itself.
    engine::Ref<engine::GameObject> ref(&corner);
    RunSeconds(0.1);
    EXPECT_TRUE(board_.common->isTailReachedCorner);
    ASSERT_FALSE(animator.triggerHistory().empty());
    EXPECT_EQ(animator.triggerHistory().front().name, Settings::BeingDestroyTrigger);
    // About 0.4 s have passed in all, short of the 0.5 s the removal takes; the next 0.3 s go
    // beyond it.
    RunSeconds(0.3);
    EXPECT_TRUE(ref);  // 2 x 0.25 s of the tail's time
    RunSeconds(0.3);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(board_.common->isTailReachedCorner);
}

TEST_F(SnakeEffectsTest, TheSprintTrailFitsTheSkinAndEmitsOnlyWhileShown) {
    struct Case {
        int skin;
        const char* trail;
    };
    // Skins 4 and 6 share gold, 5 and 7 violet, and others keep the plain trail. Ending on 3 shows
    // that a plain skin brings the plain trail back after a coloured one.
    const Case cases[] = {{0, "SprintTrail"},       {4, "SprintTrailGold"},
                          {6, "SprintTrailGold"},   {5, "SprintTrailViolet"},
                          {7, "SprintTrailViolet"}, {3, "SprintTrail"}};
    for (const Case& c : cases) {
        UserData::Instance().SetSelectedSkinIndex(c.skin);
        snake().InitSprintEffect();
        ASSERT_TRUE(snake().sprintEffect) << c.skin;
        EXPECT_EQ(snake().sprintEffect->name(), c.trail) << c.skin;
        EXPECT_EQ(snake().sprintEffect->parent(), &snake().gameObject());
        auto* sparks = snake().sprintEffect->GetComponent<engine::ParticleSystem>();
        // Each new trail starts silent, even though an earlier one was shown and hidden on the
        // same snake.
        EXPECT_FALSE(sparks->emissionEnabled());
        snake().ShowSprintEffect();
        EXPECT_TRUE(sparks->emissionEnabled());
        snake().HideSprintEffect();
        EXPECT_FALSE(sparks->emissionEnabled());
    }
}

TEST_F(SnakeEffectsTest, TheIndicatorPointsTheWayTheNextTapTurns) {
    auto& indicator = *snake().snakeDirection;
    auto* picture = indicator.GetComponent<engine::SpriteRenderer>();
    board_.common->isTurnRight = false;
    snake().ShowDirection();
    // ShowDirection sets an animator trigger; a frame must pass before the picture changes.
    engine_.Tick(kFrame);
    EXPECT_EQ(picture->sprite, "direction_left");
    board_.common->isTurnRight = true;
    snake().ShowDirection();
    engine_.Tick(kFrame);
    EXPECT_EQ(picture->sprite, "direction_right");
}

TEST(SnakeSegmentDirection, FollowerOffsetByRoundedAngle) {
    struct Case {
        float angle;
        engine::Vec3 offset;
    };
    const float s = Settings::SnakeComponentSpace;
    const Case cases[] = {
        {0, {0, -s, 0}},   {180, {0, s, 0}},   {90, {s, 0, 0}},      {270, {-s, 0, 0}},
        {-90, {-s, 0, 0}}, {0.5f, {0, -s, 0}}, {89.5f, {s, 0, 0}},   {90.5f, {s, 0, 0}},
        {1.5f, {0, 0, 0}}, {45, {0, 0, 0}},    {359.6f, {0, -s, 0}}, {-450, {-s, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnakeSegment::GetParentDirection(c.angle), c.offset) << c.angle;
}

}  // namespace
}  // namespace taptail
