/*
 * Drives tweens through the shared fixture and checks what they leave on an object or in a
 * captured variable. Step feeds the tween manager directly, while the cases on time scale and
 * destroyed objects run whole engine frames, because what they test happens between the engine and
 * the manager. Where an exact value is expected partway, linear easing makes it a plain fraction
 * of the distance. Tweens belong to the manager once created, so a handle is kept only where a
 * test must complete one or ask about it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/tween/TweenHandle.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Vec3;
using tween_test::NearVec;

class Tweener : public tween_test::TweenFixture {};

// The delay uses up the first 0.5 s without moving the box. Half of the one-second move then goes
// from x = 3 to 0.1 and y = 1 to 0.7, giving 1.55 and 0.85. The end is compared exactly, so the
// last update must set the given end itself and not a rounded interpolation.
TEST_F(Tweener, MovesFromWhereTheTargetIsWhenItStartsToTheExactEnd) {
    box.transform().SetPosition({1, 1, 0});
    tweens.Move(box, {0.1f, 0.7f, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    box.transform().SetPosition({3, 1, 0});  // the start is read after the delay
    Step(0.5f);
    EXPECT_THAT(box.transform().position(), NearVec(Vec3(3, 1, 0), 1e-6f));
    Step(0.5f);
    EXPECT_THAT(box.transform().position(), NearVec(Vec3(1.55f, 0.85f, 0), 1e-5f));
    Step(0.7f);  // past the end
    EXPECT_EQ(box.transform().position(), Vec3(0.1f, 0.7f, 0));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweener, TransformPropertiesReachTheirEnds) {
    auto& parent = engine.scene().CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    // With false the local position is kept, so the local end (1, 2, 0) lies at (11, 2, 0) in the
    // world.
    box.SetParent(&parent, false);
    tweens.LocalMove(box, {1, 2, 0}, 1);
    tweens.Scale(box, {2, 3, 1}, 1);
    tweens.LocalRotate(box, {0, 0, 45}, 1);
    auto& other = engine.scene().CreateObject("other");
    other.transform().SetPosition({0, 5, 1});
    // Only x is animated: y = 5 and z = 1 must come through unchanged.
    tweens.MoveX(other, 4, 1);
    Step(1);
    EXPECT_EQ(box.transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_THAT(box.transform().position(), NearVec(Vec3(11, 2, 0), 1e-5f));
    EXPECT_EQ(box.transform().localScale(), Vec3(2, 3, 1));
    EXPECT_EQ(box.transform().localEulerAngles(), Vec3(0, 0, 45));
    EXPECT_EQ(other.transform().position(), Vec3(4, 5, 1));
}

// Shortest turns by the signed difference of at most 180 degrees: 350 to 10 is +20, so halfway
// reads 360, and 0 to 270 is -90, so halfway reads -45. Full takes the difference as given, so 0
// to 720 makes two turns. Each case lasts its full second, which leaves no tween on the box when
// the next one sets its start angle.
TEST_F(Tweener, RotationTakesTheShortWayUnlessAskedForTheFullTurn) {
    struct Case {
        float from, to;
        RotateMode mode;
        float halfway;
    };
    const Case cases[] = {
        {350, 10, RotateMode::Shortest, 360},  // through 0, not back through 180
        {10, 350, RotateMode::Shortest, 0},   {0, 270, RotateMode::Shortest, -45},
        {0, 270, RotateMode::Full, 135},      {0, 720, RotateMode::Full, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        box.transform().SetRotationZ(c.from);
        tweens.Rotate(box, c.to, 1, c.mode).SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_NEAR(box.transform().rotationZ(), c.halfway, 1e-3f);
        Step(0.5f);
        EXPECT_NEAR(box.transform().rotationZ(), c.to, 1e-3f);  // the angle asked for
    }
}

TEST_F(Tweener, RelativeAndBlendableMovesAddOffsets) {
    box.transform().SetPosition({1, 0, 0});
    // The end counts from the start position: (1, 0, 0) plus (0, 2, 0).
    tweens.Move(box, {0, 2, 0}, 1).SetRelative();
    Step(1);
    EXPECT_EQ(box.transform().position(), Vec3(1, 2, 0));

    // Two blendable moves at once add up instead of fighting.
    tweens.BlendableMoveBy(box, {3, 0, 0}, 1);
    tweens.BlendableMoveBy(box, {0, -1, 0}, 0.5f);
    // Small steps interleave the two moves; the shorter one finishes at the second step and its
    // offset must stay while the other goes on.
    Step(0.25f, 4);
    EXPECT_THAT(box.transform().position(), NearVec(Vec3(4, 1, 0), 1e-5f));
}

// At 1.25 s both tweens are a quarter into their second loop: the restarting one reads 0.25, the
// yoyo 1 - 0.25. At 3.25 s the first has finished and holds its end value, so the endless one is
// the only tween still active.
TEST_F(Tweener, LoopsRestartOrYoyoAndCompletingAnEndlessLoopSettles) {
    float restart = 0, yoyo = 0;
    tweens.Value(0, 1, 1, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(3);
    engine::TweenHandle pulse = tweens.Value(0, 1, 1, [&](float v) { yoyo = v; })
                                    .SetEase(Ease::Linear)
                                    .SetLoops(-1, LoopType::Yoyo);
    Step(1.25f);
    EXPECT_NEAR(restart, 0.25f, 1e-5f);
    EXPECT_NEAR(yoyo, 0.75f, 1e-5f);  // on its way back
    Step(2);
    EXPECT_EQ(restart, 1.0f);  // three loops done
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    EXPECT_NEAR(yoyo, 0.75f, 1e-5f);

    pulse.Complete();  // in its fourth loop (backwards): settles at the start
    EXPECT_EQ(yoyo, 0.0f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(Tweener, UnscaledTweensRunWhileTheEngineTimeScaleIsZero) {
    float scaled = 0, unscaled = 0;
    tweens.Value(0, 1, 1, [&](float v) { scaled = v; });
    tweens.Value(0, 1, 1, [&](float v) { unscaled = v; }).SetUpdate(true);
    engine.time().timeScale = 0;
    // 70 frames of 1/60 s make about 1.17 s, enough to finish a one-second tween that ignores the
    // time scale.
    engine.RunFrames(70, 1.0 / 60);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    engine.time().timeScale = 1;
    engine.RunFrames(70, 1.0 / 60);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(Tweener, ADestroyedTargetOrOwnerEndsItsTweensSilently) {
    bool completed = false;
    engine::TweenHandle move = tweens.Move(box, {5, 5, 0}, 1).OnComplete([&] { completed = true; });
    auto& owner = engine.scene().CreateObject("owner");
    float value = 0;
    engine::TweenHandle fade = tweens.Value(
        0, 1, 1, [&](float v) { value = v; }, &owner);
    engine.Tick(0.1);
    const float seen = value;

    engine::LogCapture log;
    engine.scene().Destroy(box);
    engine.scene().Destroy(owner);
    engine.Tick(0.1);  // the objects are freed before this frame's tweens
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    move.Complete();  // too late: nothing to complete
    engine.Tick(0.5);
    EXPECT_FALSE(completed);
    // Shows that the fade had really begun, so the equality below means it stopped and not that it
    // never ran.
    EXPECT_GT(seen, 0);
    EXPECT_EQ(value, seen);
    EXPECT_TRUE(log.Lines().empty());
}

// Each bad argument is replaced by a usable one and logged, and the tween still plays. As -1 means
// endless, -5 is the loop count that gets rejected. One second then covers the longest of these
// tweens, so an active count of zero shows that none got stuck.
TEST_F(Tweener, BadArgumentsAreReportedAndPlaySafely) {
    engine::LogCapture log;
    box.transform().SetPosition({1, 1, 0});
    tweens.Move(box, {2, 2, 0}, -1);  // plays at once
    EXPECT_TRUE(log.ContainsError("Tween: invalid duration -1.000000, using 0"));
    tweens.Value(nullptr, nullptr, 1, 1).SetDelay(std::nanf(""));
    EXPECT_TRUE(
        log.ContainsError("Tween: a value tween needs a getter and a setter; it only keeps time"));
    EXPECT_TRUE(log.ContainsError("Tween: invalid delay nan, using 0"));
    tweens.Value(0, 1, 1, [](float) {}).SetLoops(-5);
    EXPECT_TRUE(log.ContainsError("Tween: invalid loop count -5, playing once"));
    tweens.PunchScale(box, {1, 1, 1}, 1).SetRelative();
    EXPECT_TRUE(log.ContainsError("Tween: SetRelative has no effect on this tween"));
    Step(1);
    EXPECT_EQ(box.transform().position(), Vec3(2, 2, 0));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
