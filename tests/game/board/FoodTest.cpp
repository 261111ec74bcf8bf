/*
 * Runs a snake over food and reverse food laid in its way and checks what a bite changes: score,
 * counters, length, effects, sounds and the side a tap turns to. A bite has two stages, and the
 * tests lean on the gap between them: isEaten is set at the touch, while the object stays active
 * until the swallow has shrunk it. The tests wait for one stage or the other, then interfere with
 * a second touch, a stopped run or a reset.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/board/FoodController.h"
#include "game/board/ReverseFoodController.h"
#include "game/board/ReverseSymbolController.h"
#include "game/core/InputController.h"
#include "tests/game/board/BoardTestSupport.h"

namespace taptail::boardtest {
namespace {

using engine::Vec3;

class BoardFoodTest : public BoardTest {
  protected:
    // Pieces lie at x = 0, straight ahead of the snake, so it eats them in order of y without a
    // turn.
    FoodController& AddFood(float y) {
        auto& food = PlaceElement<FoodController>({0, y}, Settings::FoodTag);
        food.foodEffect = Empty(Settings::FoodEffectPool);
        return food;
    }
    ReverseFoodController& AddReverseFood(float y) {
        auto& food = PlaceElement<ReverseFoodController>({0, y}, Settings::ReverseFoodTag);
        food.reverseFoodEffect = Empty(Settings::ReverseFoodEffectPool);
        return food;
    }
    // A swallowed piece is switched off, not destroyed, so the tests can still read it and a reset
    // can bring it back.
    bool Gone(const EdiblePiece& piece) { return !piece.gameObject().activeSelf(); }
};

TEST_F(BoardFoodTest, APieceIsSwallowedOnceThenSwitchedOff) {
    auto& food = AddFood(0.4f);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return food.isEaten; }));
    EXPECT_EQ(common().score, Settings::FoodScore);
    EXPECT_EQ(common().foodEat, 1);
    EXPECT_EQ(UserData::Instance().FoodEat(), 1);
    // The snake starts with two entries in childList, so one piece makes three.
    EXPECT_EQ(snake().childList.size(), 3u);
    EXPECT_EQ(EffectsOut(Settings::FoodEffectPool), 1);
    EXPECT_EQ(CountSound(SoundID::GetFood), 1);

    // The head leaves and comes back while the piece is still being swallowed.
    RunSeconds(0.2);
    // The second touch below proves something only if the piece is still active here.
    ASSERT_FALSE(Gone(food));
    const Vec3 at = head().transform().position();
    // Moving the head far off ends the contact, so putting it back makes a new one. Score and
    // length must stay as they were after the first touch.
    head().transform().SetPosition({3, 3, 0});
    RunSeconds(0.1);
    head().transform().SetPosition(at);
    RunSeconds(0.1);
    EXPECT_EQ(common().score, Settings::FoodScore);
    EXPECT_EQ(snake().childList.size(), 3u);

    // It shrinks into the mouth, in front of the head (trailing it a little,
    // as the head moves on).
    ASSERT_TRUE(RunUntil([&] { return Gone(food); }));
    EXPECT_LT(food.transform().localScale().Length(), 1e-4f);
    // The mouth is 0.2 units ahead of the head along its own up direction. The snake is heading up
    // the board, so the piece must also end with the greater y.
    const Vec3 mouth = head().transform().position() + Vec3(head().transform().up() * 0.2f);
    EXPECT_LT(Vec3::Distance(food.transform().position(), mouth), 0.1f);
    EXPECT_GT(food.transform().position().y, head().transform().position().y);
}

TEST_F(BoardFoodTest, ThreeFoodsAndAReverseFoodScoreGrowAndFlipTheTurnSide) {
    AddFood(0.4f);
    AddFood(0.8f);
    AddFood(1.2f);
    auto& reverse = AddReverseFood(1.6f);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return reverse.isEaten; }));
    // A reverse food adds its own score and one segment, but it is counted in UserData and not in
    // foodEat, which stays at 3.
    EXPECT_EQ(common().score, 3 * Settings::FoodScore + Settings::ReverseFoodScore);
    EXPECT_EQ(common().foodEat, 3);
    EXPECT_EQ(UserData::Instance().ReverseFoodEat(), 1);
    EXPECT_EQ(snake().childList.size(), 2u + 4u);
    EXPECT_EQ(EffectsOut(Settings::ReverseFoodEffectPool), 1);
    EXPECT_EQ(CountSound(SoundID::GetRevert), 1);
    EXPECT_TRUE(snake().snakeDirection->activeSelf());

    EXPECT_FALSE(common().isTurnRight);
    // The turn is called directly, without a tap. From a snake heading up, it must now lead left.
    head().GetComponent<InputController>()->SnakeTurn();
    EXPECT_NEAR(HeadRotation(), Settings::Direction::Left, kTolerance);
}

TEST_F(BoardFoodTest, ASecondReverseFoodRestoresRightTurns) {
    AddReverseFood(0.4f);
    auto& second = AddReverseFood(0.8f);
    StartRun();
    // Each reverse food flips the turn side, so two of them cancel out.
    ASSERT_TRUE(RunUntil([&] { return second.isEaten; }));
    EXPECT_TRUE(common().isTurnRight);
    EXPECT_EQ(common().foodEat, 0);
    EXPECT_EQ(common().score, 2 * Settings::ReverseFoodScore);
}

TEST_F(BoardFoodTest, ALostLifeEndsTheSwallowAtTheNextFrame) {
    auto& food = AddReverseFood(0.4f);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return food.isEaten; }));
    // Setting the flag by hand stops the run as a lost life would, while the swallow is under way.
    common().isCantMove = true;
    engine_.Tick(kFrame);
    EXPECT_TRUE(Gone(food));
    // A scale still above 0.1 shows that the piece was switched off in mid-swallow and had not
    // simply finished shrinking.
    EXPECT_GT(food.transform().localScale().x, 0.1f);
}

TEST_F(BoardFoodTest, ResetPutsEveryPieceBackAsItLay) {
    auto& food = AddFood(0.4f);
    auto& reverse = AddReverseFood(1.0f);
    // The scale is changed before the run starts and differs from one, so a reset that put back a
    // fixed scale of one would fail.
    food.transform().SetLocalScale({0.8f, 0.8f, 1});
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return Gone(food) && reverse.isEaten; }));
    // One piece is gone, the other still on its way into the mouth.
    ASSERT_FALSE(Gone(reverse));
    // The casts give the braced list a single element type; pointers to two different classes
    // would not deduce one.
    for (EdiblePiece* piece :
         {static_cast<EdiblePiece*>(&food), static_cast<EdiblePiece*>(&reverse)})
        piece->ResetFood();
    RunSeconds(1);  // a swallow still under way must not take the piece again
    struct Expected {
        const EdiblePiece& piece;
        Vec3 position;
        Vec3 scale;
    };
    for (const Expected& e : {Expected{food, {0, 0.4f, 0}, {0.8f, 0.8f, 1}},
                              Expected{reverse, {0, 1.0f, 0}, Vec3::One()}}) {
        EXPECT_FALSE(e.piece.isEaten);
        EXPECT_TRUE(e.piece.gameObject().activeSelf());
        EXPECT_EQ(e.piece.transform().position(), e.position);
        EXPECT_EQ(e.piece.transform().localScale(), e.scale);
    }
}

TEST_F(BoardFoodTest, TheReverseSymbolSpinsAndShowsOnlyWhileTapsTurnLeft) {
    engine::GameObject& symbol = engine_.scene().CreateObject("ReverseSymbol");
    auto& renderer = symbol.AddComponent<engine::SpriteRenderer>();
    symbol.AddComponent<ReverseSymbolController>();
    AddReverseFood(0.4f);
    engine_.Tick(kFrame);
    // The symbol is already turned by one frame's step while its renderer is off, so the spin does
    // not depend on being shown.
    EXPECT_FALSE(renderer.enabled);
    EXPECT_NEAR(symbol.transform().rotationZ(), ReverseSymbolController::kDegreesPerFrame,
                kTolerance);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return !common().isTurnRight; }));
    // The flag flips during a frame, perhaps after the symbol has had its update, so it gets one
    // more frame to react.
    engine_.Tick(kFrame);
    EXPECT_TRUE(renderer.enabled);
}

}  // namespace
}  // namespace taptail::boardtest
