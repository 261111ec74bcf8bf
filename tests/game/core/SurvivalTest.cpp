/*
 * Plays the survival mode through its real scene: waiting for a tap, eating, the turn-flipping
 * food, crashing, replaying and filling the board. The fixture loads the scene, then fetches the
 * shared run state, manager, snake and food that the tests act on. Input goes in as touches, and
 * feeding is forced by moving the food onto the head. Results are read from Common, the popups and
 * the saved record, which lives in a scratch folder so that best scores do not carry over between
 * tests.
 */
#include <gtest/gtest.h>

#include "support/ScratchRecord.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/app/GameScenes.h"
#include "game/board/SurvivalFoodController.h"
#include "game/board/SurvivalScene.h"
#include "game/core/Common.h"
#include "game/core/GameManagerSurvival.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupGameOverController.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"
#include "game/screens/StringConstrain.h"
#include "game/util/SceneObjectHelper.h"
#include "support/Frames.h"
#include "support/Tolerance.h"

namespace taptail {
namespace {

using testing::kFrame;
using testing::kTolerance;

// The survival scene as the game loads it, with the shared popups.
class SurvivalTest : public ::testing::Test {
  protected:
    SurvivalTest() {
        GameScenes::Register(engine_);
        GameScenes::Start(engine_, SurvivalScene::kSceneName);
        // The lookups below rely on objects of the loaded scene, so two frames pass before they
        // are made.
        engine_.RunFrames(2, kFrame);
        common_ = Common::ShareInstance();
        manager_ = GameManagerSurvival::Instance();
        snake_ = MySnake::InScene(engine_.scene());
        food_ = engine_.scene().Find("SurvivalFood")->GetComponent<SurvivalFoodController>();
    }

    void RunSeconds(double seconds) {
        engine_.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame);
    }
    void Tap() {
        const engine::Vec2 at{270, 480};
        // Both phases are injected before the next frame runs, making one complete short tap.
        engine_.input().InjectTouch(0, engine::TouchPhase::Began, at);
        engine_.input().InjectTouch(0, engine::TouchPhase::Ended, at);
        engine_.RunFrames(2, kFrame);
    }
    // Puts the food on the head and lets the head take it.
    void FeedOnce() {
        // Taken anew on each call, since the head may have moved since the last one.
        const engine::Vec3 head = snake_->transform().position();
        food_->transform().SetPosition({head.x, head.y, 0});
        engine_.RunFrames(3, kFrame);
    }
    bool FreeAroundFood() {
        // The food's own collider lies inside the circle as well and has to be left out, or the
        // place would never count as free.
        for (engine::Collider2D* collider : engine_.physics().OverlapCircleAll(
                 food_->transform().position().xy(), SurvivalFoodController::kFreeRadius))
            if (&collider->gameObject() != &food_->gameObject()) return false;
        return true;
    }
    engine::GameObject& GameOverPopup() {
        return *PopupManager::Instance()->popupObject(Settings::PopupGameOver);
    }
    std::string PopupText(const std::string& name) {
        auto* label =
            SceneObjectHelper::GetComponentInChildren<engine::Text>(GameOverPopup(), name);
        // A missing label yields a marker text, so the comparison fails with a readable message
        // and no null pointer is followed.
        return label ? label->text() : std::string("<none>");
    }

    testing::ScratchRecord record_{"taptail-survival"};  // first: outlives the engine
    engine::Engine engine_;
    // Borrowed from the running scene and singletons; the fixture fills them in its constructor
    // and does not delete them.
    Common* common_ = nullptr;
    GameManagerSurvival* manager_ = nullptr;
    MySnake* snake_ = nullptr;
    SurvivalFoodController* food_ = nullptr;
};

TEST_F(SurvivalTest, TheSnakeWaitsInTheMiddleFacingUpBehindTheTapPrompt) {
    ASSERT_NE(manager_, nullptr);
    ASSERT_NE(snake_, nullptr);
    EXPECT_TRUE(PopupManager::Instance()->isTapToPlayShown());
    // Head first: the head stands one spacing above the centre and the tail one below, which puts
    // the middle piece at the origin.
    const float ys[] = {0.3f, 0, -0.3f};
    engine::GameObject* pieces[] = {&snake_->gameObject(), snake_->childList[0].Get(),
                                    snake_->childList[1].Get()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(pieces[i]->transform().position().x, 0, kTolerance);
        EXPECT_NEAR(pieces[i]->transform().position().y, ys[i], kTolerance);
        EXPECT_NEAR(engine::NormalizeDegrees(pieces[i]->transform().rotationZ()), 0, kTolerance);
    }
    Tap();
    EXPECT_TRUE(common_->isGameStart);
    EXPECT_FALSE(PopupManager::Instance()->isTapToPlayShown());
}

// The margin comes from the width in both directions: at 1080 x 1920 it is 108 at top and bottom
// too, not 192. It is cut to whole pixels, so a width of 545 gives 54 and not 54.5.
TEST_F(SurvivalTest, TheFoodKeepsATenthOfTheWidthFromEveryEdge) {
    struct Case {
        int width, height;
        float margin;
    };
    const Case cases[] = {{1080, 1920, 108}, {540, 960, 54}, {545, 960, 54}};
    engine::Camera& camera = *engine_.mainCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        camera.SetPixelSize(c.width, c.height);
        // A new food is made after each size change and given a frame before its bounds are read.
        engine::GameObject& fresh = engine_.scene().CreateObject("Food");
        auto& food = fresh.AddComponent<SurvivalFoodController>();
        engine_.Tick(kFrame);
        EXPECT_EQ(food.horizontalBound, c.margin);
        EXPECT_EQ(food.verticalBound, c.margin);
        for (int i = 0; i < 200; ++i) {
            // Places are random, so many are drawn. They are world positions turned back into
            // pixels, and the 0.01 allows for rounding on that way.
            const engine::Vec2 at = camera.WorldToScreenPoint(food.RandomLocation());
            EXPECT_GE(at.x, c.margin - 0.01f);
            EXPECT_LE(at.x, static_cast<float>(c.width) - c.margin + 0.01f);
            EXPECT_GE(at.y, c.margin - 0.01f);
            EXPECT_LE(at.y, static_cast<float>(c.height) - c.margin + 0.01f);
        }
        engine_.scene().Destroy(fresh);
    }
}

TEST_F(SurvivalTest, EveryFewFoodsComesAReverseFoodThatFlipsTheTurnSide) {
    Tap();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int ordinary = 0;
        // isTurnOther tells that the food now lying there is the reverse one. The limit of ten
        // keeps the loop from running forever if none appears; the range checks then fail.
        while (!food_->isTurnOther && ordinary < 10) {
            FeedOnce();
            ++ordinary;
            EXPECT_TRUE(FreeAroundFood());
        }
        EXPECT_GE(ordinary, SurvivalFoodController::kMinTurnRedCount);
        EXPECT_LE(ordinary, SurvivalFoodController::kMaxTurnRedCount);
        // Noted before the reverse food is eaten: the flip is relative, so the expected side
        // alternates from round to round.
        const bool side = common_->isTurnRight;
        FeedOnce();
        EXPECT_NE(common_->isTurnRight, side);
        EXPECT_FALSE(food_->isTurnOther);
        EXPECT_TRUE(FreeAroundFood());
    }
    // The snake starts with two pieces behind the head, so the rest of the list is growth. Score
    // and growth must stay in step over ordinary and reverse foods alike.
    const int eaten = static_cast<int>(snake_->childList.size()) - 2;
    EXPECT_EQ(common_->score, eaten * Settings::FoodScore);
}

TEST_F(SurvivalTest, ACrashEndsTheRunAndReplayStartsANewOneTurningRight) {
    Tap();
    FeedOnce();
    // Set to the opposite of the starting side, so that finding it true after the replay proves a
    // reset.
    common_->isTurnRight = false;
    // Straight up into the frame.
    RunSeconds(12);
    ASSERT_TRUE(common_->isGameOver);
    EXPECT_TRUE(PopupManager::Instance()->isGameOverOpen());
    EXPECT_EQ(UserData::Instance().BestSurvivalScore(), Settings::FoodScore);
    EXPECT_EQ(PopupText(PopupLayout::kTitleLabel), StringConstrain::GameOverTitle);
    // The message takes this run's score, then the best. One food makes both 500 here; the second
    // run below eats nothing and shows 0 beside the kept 500.
    EXPECT_EQ(PopupText("GameOverText"), StringConstrain::SurvivalScoreMsgFormat(500, 500));

    GameOverPopup().GetComponent<PopupGameOverController>()->PlayAgainBtn();
    // Replay brings the scene back to its waiting state and does not start moving: the prompt is
    // up and isGameStart stays false until the next tap.
    RunSeconds(1);
    EXPECT_FALSE(common_->isGameOver);
    EXPECT_FALSE(common_->isCantMove);
    EXPECT_FALSE(common_->isGameStart);
    EXPECT_TRUE(common_->isTurnRight);
    EXPECT_EQ(common_->score, 0);
    EXPECT_EQ(snake_->childList.size(), 2u);
    EXPECT_NEAR(snake_->transform().position().y, 0.3f, kTolerance);
    EXPECT_TRUE(PopupManager::Instance()->isTapToPlayShown());
    EXPECT_FALSE(GameOverPopup().activeSelf());

    // A weaker run leaves the best score as it was.
    Tap();
    RunSeconds(12);
    ASSERT_TRUE(common_->isGameOver);
    EXPECT_EQ(UserData::Instance().BestSurvivalScore(), Settings::FoodScore);
    EXPECT_EQ(PopupText("GameOverText"), StringConstrain::SurvivalScoreMsgFormat(0, 500));
}

// The view shrinks after the first food has been placed, so the lack of room shows up when eating
// it calls for a new place. The run then ends through the same popup as a crash, but under the
// title for a full board, and the score still counts for the record.
TEST_F(SurvivalTest, ASnakeThatLeavesNoFreePlaceEndsTheRunAsAWin) {
    // A screen smaller than the snake's reach: no place is 0.5 from its pieces.
    engine_.mainCamera()->SetOrthographicSize(0.4f);
    Tap();
    FeedOnce();
    EXPECT_TRUE(manager_->isBoardFull);
    EXPECT_TRUE(common_->isGameOver);
    EXPECT_TRUE(common_->isCantMove);
    EXPECT_TRUE(PopupManager::Instance()->isGameOverOpen());
    EXPECT_EQ(PopupText(PopupLayout::kTitleLabel), StringConstrain::BoardFullTitle);
    EXPECT_EQ(UserData::Instance().BestSurvivalScore(), Settings::FoodScore);
}

}  // namespace
}  // namespace taptail
