/*
 * Checks that a sequence places tweens, intervals and callbacks on one timeline and plays them in
 * order, however the time is cut into frames. Tweens are created by the manager and then handed to
 * a sequence, which from that point drives them. Callbacks made by Note append to the fixture's
 * events list, and the tests compare that list with object positions after each Step. The last
 * test covers what a sequence refuses and the error it logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tween/TweenHandle.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::Vec3;
using tween_test::NearVec;

class TweenSequence : public tween_test::TweenFixture {
  protected:
    std::vector<std::string> events;
    // Builds a callback that holds its own copy of the text but reaches the events list through
    // this, so it must not run after the fixture is gone.
    engine::Tween::Callback Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
};

// Timeline:  move A 0-1 | join B 0-2 | interval 2-2.5 | callback 2.5 | move C 2.5-3
//            insert D 0.5-1 | callback at 0.75
TEST_F(TweenSequence, LaysOutAppendJoinInsertAndIntervalsAndRunsCallbacksInTimelineOrder) {
    auto& b = engine.scene().CreateObject("b");
    auto& sequence = tweens.CreateSequence();
    sequence.Append(tweens.Move(box, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("A")))
        .Join(tweens.Move(b, {2, 0, 0}, 2).SetEase(Ease::Linear).OnComplete(Note("B")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("call 2.5"))
        .Append(tweens.Move(box, {1, 3, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(Note("C")))
        .Insert(0.5f, tweens.Value(0, 1, 0.5f, [](float) {}).OnComplete(Note("D")))
        .InsertCallback(0.75f, Note("call 0.75"))
        .OnComplete(Note("sequence"));
    EXPECT_FLOAT_EQ(sequence.duration(), 3);
    EXPECT_EQ(tweens.ActiveCount(), 1u);  // the children belong to the sequence now

    // Both positions read 0.5 for different reasons: A is halfway through 1 unit, while B is a
    // quarter of the way through 2 units.
    Step(0.5f);
    EXPECT_THAT(box.transform().position(), NearVec(Vec3(0.5f, 0, 0), 1e-5f));
    EXPECT_THAT(b.transform().position(), NearVec(Vec3(0.5f, 0, 0), 1e-5f));
    // A and D both end at time 1, and their callbacks come in the order in which they were added
    // to the sequence.
    Step(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"call 0.75", "A", "D"}));
    Step(1.25f);  // 2.25: in the interval
    EXPECT_EQ(events.back(), "B");
    EXPECT_EQ(box.transform().position(), Vec3(1, 0, 0));  // C has not begun
    // Time is 2.75, halfway through C. Its x stays at 1 because C started from where A had left
    // the box.
    Step(0.5f);
    EXPECT_EQ(events.back(), "call 2.5");
    EXPECT_THAT(box.transform().position(), NearVec(Vec3(1, 1.5f, 0), 1e-5f));
    // Exactly 3, the end: C reports first and the sequence itself last.
    Step(0.25f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"call 0.75", "A", "D", "B", "call 2.5", "C", "sequence"}));
    EXPECT_EQ(box.transform().position(), Vec3(1, 3, 0));
}

TEST_F(TweenSequence, OneLongFrameStillPlaysEverythingInOrderAndChainsStartValues) {
    // Each move starts where the previous one ended, even when one frame covers them all.
    auto& sequence = tweens.CreateSequence();
    // The relative move by zero must end where it began, at (1, 0, 0), before the last move goes
    // up from there.
    sequence.Append(tweens.Move(box, {1, 0, 0}, 1).OnComplete(Note("right")))
        .AppendCallback(Note("between"))
        .Append(tweens.Move(box, {0, 0, 0}, 1).SetRelative().OnComplete(Note("stay")))
        .Append(tweens.Move(box, {1, 1, 0}, 1).OnComplete(Note("up")))
        .OnComplete(Note("done"));
    // The timeline is 3 s long, so this single step runs past all of it.
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"right", "between", "stay", "up", "done"}));
    EXPECT_EQ(box.transform().position(), Vec3(1, 1, 0));
}

TEST_F(TweenSequence, NestedSequencesAndRestartLoopsReplayTheirCallbacks) {
    auto& inner = tweens.CreateSequence();
    // The callback sits at the very end of the inner sequence, 0.5 s after it starts.
    inner.AppendInterval(0.5f).AppendCallback(Note("inner"));
    auto& outer = tweens.CreateSequence();
    outer.Append(tweens.Move(box, {2, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(inner)
        .SetLoops(2)
        .OnComplete(Note("outer"));
    // One outer loop is 1 + 0.5 = 1.5 s, so at 1.25 the inner sequence is running but has not
    // reached its callback.
    Step(1.25f);
    EXPECT_TRUE(events.empty());
    Step(0.5f);  // 1.75: second loop, the move starts again from its start
    EXPECT_EQ(events, (std::vector<std::string>{"inner"}));
    EXPECT_THAT(box.transform().position(), NearVec(Vec3(0.5f, 0, 0), 1e-5f));
    // Total time is now 3 s, the end of the second loop; the inner callback has run once per loop
    // and the outer completion once in all.
    Step(1.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "inner", "outer"}));
    EXPECT_EQ(box.transform().position(), Vec3(2, 0, 0));
}

TEST_F(TweenSequence, RefusesTweensThatCannotJoinAndChangesAfterItPlayed) {
    engine::LogCapture log;
    auto& played = tweens.Move(box, {1, 0, 0}, 1);
    auto& running = tweens.CreateSequence();
    running.AppendInterval(5);
    // Lets the move and the sequence play for a moment, which is what makes the later Append and
    // AppendInterval calls too late.
    Step(0.1f);
    tweens.CreateSequence().Append(played);
    EXPECT_TRUE(log.ContainsError("Tween: cannot add to a sequence: the tween has played already"));
    auto& fresh = tweens.CreateSequence();
    fresh.Append(fresh);
    EXPECT_TRUE(
        log.ContainsError("Tween: cannot add to a sequence: a sequence cannot contain itself"));
    // A second manager on the test's stack; the scale tween still belongs to the fixture's own.
    engine::TweenManager otherManager;
    otherManager.CreateSequence().Append(tweens.Scale(box, {2, 2, 2}, 1));
    EXPECT_TRUE(
        log.ContainsError("Tween: cannot add to a sequence: the tween belongs to another manager"));
    // This sequence is still inside its 5 s interval, so it is refused for having started, not for
    // having ended.
    running.AppendInterval(1);
    EXPECT_TRUE(log.ContainsError(
        "Tween: AppendInterval is ignored once a tween has played or joined a sequence"));
    auto& pulse = tweens.CreateSequence();
    // The error concerns the yoyo type; the endless count remains, as the other error shows when
    // pulse joins holder.
    pulse.SetLoops(-1, engine::LoopType::Yoyo);
    EXPECT_TRUE(log.ContainsError("Tween: sequences loop by restarting only"));
    auto& holder = tweens.CreateSequence();
    holder.Append(pulse);
    EXPECT_TRUE(log.ContainsError("Tween: an endless loop inside a sequence plays once"));
    // The refused tween plays on its own.
    Step(0.9f);
    // The earlier 0.1 s and this 0.9 s fill the move's 1 s, so the refused Append neither removed
    // nor restarted it.
    EXPECT_EQ(box.transform().position(), Vec3(1, 0, 0));
}

}  // namespace
