/*
 * Checks how the tween manager ends tweens by id, target, handle or from inside callbacks, and how
 * delayed calls and waiting routines follow time. Two ways of passing time are used. Step updates
 * the tween manager alone with equal scaled and unscaled seconds, while engine.RunFrames runs
 * whole frames where the time scale or a routine matters. Callbacks write to locals captured by
 * reference, which the test body reads once the step or frames return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/WaitForTween.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::TweenHandle;
using engine::Vec3;

// Adds nothing to the shared fixture. GoogleTest builds a new one for each test, so tweens, ids
// and time scale do not carry over.
class TweenManagerTest : public tween_test::TweenFixture {};

TEST_F(TweenManagerTest, KillAndCompleteByIdReachEveryTweenWithTheId) {
    auto& other = engine.scene().CreateObject("other");
    int completions = 0;
    tweens.Move(box, {1, 0, 0}, 1).SetId("slide").OnComplete([&] { ++completions; });
    tweens.Move(other, {2, 0, 0}, 1).SetId("slide").SetDelay(5).OnComplete([&] { ++completions; });
    tweens.Scale(box, {3, 3, 3}, 1).SetId("grow");
    Step(0.5f);
    ASSERT_TRUE(tweens.IsTweening("slide"));

    // The return value counts the tweens that matched: the box's move is half way and the other
    // has not left its 5 s delay, yet both jump to their ends and run their completions.
    EXPECT_EQ(tweens.Complete("slide"), 2);  // the delayed one too
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(box.transform().position(), Vec3(1, 0, 0));
    EXPECT_EQ(other.transform().position(), Vec3(2, 0, 0));
    EXPECT_FALSE(tweens.IsTweening("slide"));

    // Taken half way through the 1 s scaling, so the step after the kill would change it if the
    // tween were still running.
    const Vec3 halfway = box.transform().localScale();
    EXPECT_EQ(tweens.Kill("grow"), 1);
    Step(1);
    EXPECT_EQ(box.transform().localScale(), halfway);  // stopped where it was
    EXPECT_EQ(tweens.Kill("missing"), 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, KillAndCompleteByTargetIncludeSequencesAnimatingIt) {
    auto& other = engine.scene().CreateObject("other");
    bool sequenceDone = false;
    // The box moves only in the second part of the sequence. At 0.25 s the first part is still
    // running on the other object, so finding the sequence by the box depends on its later parts
    // too.
    tweens.CreateSequence()
        .Append(tweens.Move(other, {0, 1, 0}, 1))
        .Append(tweens.Move(box, {0, 2, 0}, 1))
        .OnComplete([&] { sequenceDone = true; });
    tweens.PunchScale(box, {1, 1, 1}, 1);
    TweenHandle otherMove = tweens.Move(other, {9, 9, 0}, 10);
    Step(0.25f);

    // Two ended: the whole sequence and the punch. A punch returns to where it began, hence the
    // scale of one below.
    EXPECT_EQ(tweens.CompleteTarget(box), 2);
    EXPECT_TRUE(sequenceDone);
    EXPECT_EQ(box.transform().position(), Vec3(0, 2, 0));
    EXPECT_EQ(box.transform().localScale(), Vec3::One());
    EXPECT_TRUE(otherMove.IsActive());  // other's own tween is not the box's
    // The sequence also animated this object but has already completed, so the 10 s move is the
    // one tween left to count.
    EXPECT_EQ(tweens.KillTarget(other), 1);
    EXPECT_FALSE(otherMove.IsActive());
    EXPECT_EQ(tweens.KillTarget(box), 0);
}

TEST_F(TweenManagerTest, HandlesStaySafeAfterTheTweenEndedAndWasDropped) {
    // A handle that was given no tween must accept Kill and report inactive, just as one whose
    // tween is gone.
    TweenHandle none;
    EXPECT_FALSE(none.IsActive());
    none.Kill();
    TweenHandle move = tweens.Move(box, {1, 0, 0}, 0.5f);
    EXPECT_TRUE(move.IsActive());
    Step(1);
    EXPECT_EQ(move.get(), nullptr);  // dropped by the manager
    EXPECT_FALSE(move.IsActive());
    move.Kill();
    move.Complete();
}

// The rule callbacks rely on: tweens made during an update start on the next
// one, killed tweens stop at once, and the running tween may end itself.
TEST_F(TweenManagerTest, CallbacksMayStartKillAndCompleteTweensDuringAnUpdate) {
    std::vector<std::string> events;
    float late = -1;
    TweenHandle victim;
    // OnUpdate runs again on the second step. The flag limits the kill, the new tween and the
    // event to the first run, which keeps the event count at 2.
    bool killed = false;
    tweens.Value(0, 1, 1, [](float) {}).OnUpdate([&] {
        if (killed) return;
        killed = true;
        victim.Kill();  // later in the same loop: it must not move any more
        // Linear easing makes the expected value plain time over duration: after its first 0.25 s
        // step of 0.5 s it is 0.5.
        tweens.Value(0, 1, 0.5f, [&](float v) { late = v; }).SetEase(engine::Ease::Linear);
        events.push_back("killer");
    });
    victim = tweens.Value(0, 1, 1, [&](float) { events.push_back("victim"); });
    // Completes itself from its own update, and its completion still runs.
    TweenHandle selfEnding;
    // The handle is declared before it is assigned because the update callback captures it by
    // reference and reads it when the tween first plays.
    selfEnding = tweens.Value(0, 1, 10, [](float) {})
                     .OnUpdate([&] { selfEnding.Complete(); })
                     .OnComplete([&] { events.push_back("ended early"); });

    Step(0.25f);
    // The killer was created before the victim and runs first, so the victim leaves no event at
    // all.
    EXPECT_EQ(events, (std::vector<std::string>{"killer", "ended early"}));
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(selfEnding.IsActive());
    EXPECT_EQ(late, -1);  // created during the update: not played yet
    Step(0.25f);
    EXPECT_FLOAT_EQ(late, 0.5f);
    EXPECT_EQ(events.size(), 2u);
}

// Both calls fall due in the same step. The first clears the manager while it is still updating,
// so the second must not fire and the count stays at 1.
TEST_F(TweenManagerTest, KillingEverythingFromACallbackIsSafe) {
    int calls = 0;
    TweenHandle first = tweens.DelayedCall(0.1f, [&] {
        ++calls;
        tweens.KillAll();
    });
    tweens.DelayedCall(0.1f, [&] { ++calls; });
    Step(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    // Completing through a handle, from outside any update, with the same callback.
    TweenHandle again = tweens.DelayedCall(5, [&] {
        ++calls;
        tweens.KillAll();
    });
    // The callback kills every tween, including the one being completed here. The next step then
    // leaves the handle empty.
    again.Complete();
    EXPECT_EQ(calls, 2);
    Step(0.1f);
    EXPECT_EQ(again.get(), nullptr);
}

TEST_F(TweenManagerTest, ADelayedCallReplacedThroughItsIdFiresOnlyOnce) {
    int hides = 0;
    const auto showDirection = [&] {
        tweens.Kill("DelayDirection");
        tweens.DelayedCall(2, [&] { ++hides; }).SetId("DelayDirection");
    };
    showDirection();
    engine.time().timeScale = 0;     // a real-time call ignores the engine's time scale
    // Without the replacement the first call would fire at 2 s, within the second run of 90
    // frames. The new one has waited 1.5 s by then, and 31 more frames bring it to about 2.02 s.
    engine.RunFrames(90, 1.0 / 60);  // 1.5 s
    showDirection();                 // the pending call is replaced and its 2 s start over
    engine.RunFrames(90, 1.0 / 60);
    EXPECT_EQ(hides, 0);
    engine.RunFrames(31, 1.0 / 60);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(tweens.IsTweening("DelayDirection"));
}

TEST_F(TweenManagerTest, GameTimeDelayedCallsWaitForTheTimeScale) {
    bool called = false;
    // The last argument, false, ties the call to scaled time. 60 frames at scale 0 are a real
    // second, twice the delay, and add nothing to its wait.
    tweens.DelayedCall(
        0.5f, [&] { called = true; }, false);
    engine.time().timeScale = 0;
    engine.RunFrames(60, 1.0 / 60);
    EXPECT_FALSE(called);
    engine.time().timeScale = 1;
    engine.RunFrames(31, 1.0 / 60);
    EXPECT_TRUE(called);
}

// Sets its flag after the co_await, so the flag shows whether the routine got past the wait.
class TweenWaiter : public engine::Behaviour {
  public:
    bool resumed = false;
    engine::Routine WaitFor(TweenHandle tween) {
        co_await engine::WaitForTween{tween};
        resumed = true;
    }
};

TEST_F(TweenManagerTest, RoutinesCanWaitForATweenToEnd) {
    auto& waiter = box.AddComponent<TweenWaiter>();
    waiter.StartRoutine(waiter.WaitFor(tweens.Move(box, {1, 0, 0}, 0.5f)));
    // Whole frames are run because Step would update the tweens without the routines. 20 frames
    // are 0.33 s of the 0.5 s move, and 35 are 0.58 s.
    engine.RunFrames(20, 1.0 / 60);
    EXPECT_FALSE(waiter.resumed);
    engine.RunFrames(15, 1.0 / 60);
    EXPECT_TRUE(waiter.resumed);
}

}  // namespace
