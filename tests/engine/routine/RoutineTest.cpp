/*
 * Runs small coroutines on a bare behaviour and checks when they advance, end and get cancelled.
 * StartRoutine runs a routine at once up to its first co_await, and Tick or RunFrames then resumes
 * it on later frames. The routines report through vectors, flags and counters they hold by
 * reference, so these locals must live as long as the routine can still run. The scheduler's
 * Count() shows whether ended or stopped routines have left it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Engine;
using engine::Routine;

class Host : public engine::Behaviour {};

// Leaves one number per stage, so the contents of out tell which wait the routine has reached.
Routine Steps(std::vector<int>& out) {
    out.push_back(1);
    co_await engine::NextFrame{};
    out.push_back(2);
    co_await engine::WaitForSeconds{0.1f};
    out.push_back(3);
}

TEST(Routine, RunsToFirstWaitAtOnceThenResumesOnLaterFrames) {
    Engine e;
    auto& host = e.scene().CreateObject("h").AddComponent<Host>();
    std::vector<int> out;
    host.StartRoutine(Steps(out));
    EXPECT_EQ(out, std::vector<int>{1});
    e.Tick(0.05);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    e.Tick(0.05);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));  // 0.05 of 0.1 s
    // The wait began in the first tick, after 2 was pushed, so the second and third ticks supply
    // its 0.1 s.
    e.Tick(0.05);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST(Routine, GameTimeWaitsFreezeWithTheTimeScaleRealTimeOnesDoNot) {
    Engine e;
    auto& host = e.scene().CreateObject("h").AddComponent<Host>();
    bool game = false, real = false;
    // State comes in as parameters because a coroutine's frame holds its parameters, while
    // captures stay in the lambda object.
    auto wait = [](bool& flag, bool realtime) -> Routine {
        if (realtime)
            co_await engine::WaitForSecondsRealtime{0.5f};
        else
            co_await engine::WaitForSeconds{0.5f};
        flag = true;
    };
    host.StartRoutine(wait(game, false));
    host.StartRoutine(wait(real, true));
    // Both routines are already suspended in their waits here; 40 frames of 1/60 s give 0.67 s of
    // real time, past the 0.5 s wait, and no game time.
    e.time().timeScale = 0;
    e.RunFrames(40, 1.0 / 60);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
}

TEST(Routine, StopsWithItsHandleAndWithItsObject) {
    Engine e;
    auto& host = e.scene().CreateObject("h").AddComponent<Host>();
    std::vector<int> a, b;
    auto handle = host.StartRoutine(Steps(a));
    host.StartRoutine(Steps(b));
    host.StopRoutine(handle);
    EXPECT_FALSE(e.routines().IsRunning(handle));
    // Stops b's routine, whose handle was not kept; ten frames of 0.05 s would otherwise have
    // taken it to 3.
    host.gameObject().SetActive(false);
    e.RunFrames(10, 0.05);
    EXPECT_EQ(a, std::vector<int>{1});
    EXPECT_EQ(b, std::vector<int>{1});
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST(Routine, AwaitingARoutineWaitsForItsEnd) {
    Engine e;
    auto& host = e.scene().CreateObject("h").AddComponent<Host>();
    std::vector<int> out;
    auto outer = [](std::vector<int>& o) -> Routine {
        co_await Steps(o);
        o.push_back(4);
    };
    host.StartRoutine(outer(out));
    e.RunFrames(6, 0.05);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Routine, ARoutineMayStopItselfAndOthers) {
    Engine e;
    auto& host = e.scene().CreateObject("h").AddComponent<Host>();
    std::vector<int> other;
    host.StartRoutine(Steps(other));
    bool after = false;
    auto stopper = [](Host& h, bool& reached) -> Routine {
        co_await engine::NextFrame{};
        // Ends the Steps routine and the one making this call, so the second NextFrame below is
        // not resumed and reached stays true.
        h.StopAllRoutines();
        reached = true;  // the frame stays alive until it suspends
        co_await engine::NextFrame{};
        reached = false;
    };
    host.StartRoutine(stopper(host, after));
    e.RunFrames(5, 0.05);
    EXPECT_TRUE(after);
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST(Routine, WaitUntilPollsEachFrame) {
    Engine e;
    auto& host = e.scene().CreateObject("h").AddComponent<Host>();
    int frames = 0;
    bool done = false;
    auto r = [](int& f, bool& d) -> Routine {
        // The predicate counts its own calls and is true on the third alone, so three frames have
        // to be enough for three polls.
        co_await engine::WaitUntil([&f] { return ++f == 3; });
        d = true;
    };
    host.StartRoutine(r(frames, done));
    e.RunFrames(3, 0.02);
    EXPECT_TRUE(done);
}

}  // namespace
