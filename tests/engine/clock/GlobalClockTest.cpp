/*
 * Checks how global clocks combine their time scales, change them over time and are kept in the
 * registry. A clock has a local scale, and its effective scale is that value times those of its
 * ancestors. LerpTimeScale moves the local scale as the engine runs frames, in unscaled time, so
 * tests start a change, run Frames(seconds) frames of kFrame and compare. A later set or change
 * replaces a running one, while a rejected call leaves it alone. The registry hands out pointers
 * that stay valid across a scene load, so tests may hold references.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "support/Frames.h"

namespace {

using engine::Engine;
using engine::GlobalClock;

using taptail::testing::Frames;
using taptail::testing::kFrame;

// The board's clocks as the game declares them.
struct BoardClocks {
    // Members are initialised in this order, and it matters: the engine owns the registry, and
    // Root has to exist before its followers. Declare returns null for an unknown parent, which
    // the dereference here would not survive.
    Engine engine;
    GlobalClock& root = *engine.clocks().Declare("Root");
    GlobalClock& snake = *engine.clocks().Declare("Snake", "Root");
    GlobalClock& monster = *engine.clocks().Declare("Monster", "Root");
};

TEST(ClockChain, PausingTheRootStopsASlowedChildAndResumingRestoresIt) {
    BoardClocks c;
    c.monster.LerpTimeScale(0.3f, 0.5f, false);
    c.engine.RunFrames(Frames(0.5), kFrame);
    ASSERT_FLOAT_EQ(c.monster.timeScale(), 0.3f);

    // Pausing the root touches the effective scales below it but not the local ones. The monster
    // keeps its 0.3, which is why resuming needs no saved value.
    c.root.SetLocalTimeScale(0);
    EXPECT_EQ(c.monster.timeScale(), 0);
    EXPECT_EQ(c.snake.timeScale(), 0);
    EXPECT_FLOAT_EQ(c.monster.localTimeScale(), 0.3f);
    c.engine.RunFrames(120, kFrame);

    c.root.SetLocalTimeScale(1);
    EXPECT_FLOAT_EQ(c.monster.timeScale(), 0.3f);
    EXPECT_EQ(c.snake.timeScale(), 1);
}

TEST(ClockChain, EffectiveScaleMultipliesDownEveryLevel) {
    Engine e;
    GlobalClock& a = *e.clocks().Declare("A");
    GlobalClock& b = *e.clocks().Declare("B", "A");
    GlobalClock& c = *e.clocks().Declare("C", "B");
    a.SetLocalTimeScale(0.5f);
    b.SetLocalTimeScale(4);
    c.SetLocalTimeScale(0.25f);
    // 0.5 * 4 * 0.25 = 0.5 for the lowest clock and 0.5 * 4 = 2 for the middle one; a scale above
    // 1 is not clamped.
    EXPECT_FLOAT_EQ(c.timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(b.timeScale(), 2);
}

// Without steady, duration is the time of the whole change. With steady it is the time per unit of
// scale, so going from 1 to 0.3 at 1 s per unit takes 0.7 s, and from 0 to 2 at 0.5 s per unit
// takes 1 s.
struct LerpCase {
    const char* name;
    float from;
    float target;
    float duration;
    bool steady;
    double expectedSeconds;
};

TEST(ClockLerp, TakesTheDurationOrTheDurationPerUnitWhenSteady) {
    const LerpCase cases[] = {
        {"non-steady slow", 1, 0.3f, 0.5f, false, 0.5},
        {"non-steady ignores distance", 0, 2, 0.5f, false, 0.5},
        {"steady sprint up", 1, 2, 1.5f, true, 1.5},
        {"steady sprint down", 2, 1, 0.5f, true, 0.5},
        {"steady partial distance", 1, 0.3f, 1, true, 0.7},
        {"steady double distance", 0, 2, 0.5f, true, 1.0},
    };
    for (const LerpCase& lc : cases) {
        SCOPED_TRACE(lc.name);
        BoardClocks c;
        c.snake.SetLocalTimeScale(lc.from);
        c.snake.LerpTimeScale(lc.target, lc.duration, lc.steady);
        const int frames = Frames(lc.expectedSeconds);
        c.engine.RunFrames(frames / 2, kFrame);
        // Uses the fraction really run, since an odd frame count has no exact half: of 43 frames,
        // 21 are run and the fraction is 21/43.
        const double half = static_cast<double>(frames / 2) / frames;
        EXPECT_NEAR(c.snake.localTimeScale(), lc.from + (lc.target - lc.from) * half, 1e-4);
        // Stops one frame short of the end, so the change is caught still running and the single
        // Tick below has to finish it.
        c.engine.RunFrames(frames - 1 - frames / 2, kFrame);
        EXPECT_TRUE(c.snake.isLerping());
        EXPECT_NE(c.snake.localTimeScale(), lc.target);
        c.engine.Tick(kFrame);
        EXPECT_FALSE(c.snake.isLerping());
        // Compared exactly, not within a tolerance: the last frame has to land on the target
        // itself, without a rounding remainder.
        EXPECT_EQ(c.snake.localTimeScale(), lc.target);
        c.engine.RunFrames(30, kFrame);
        EXPECT_EQ(c.snake.localTimeScale(), lc.target);
    }
}

TEST(ClockLerp, ZeroDurationSetsAtOnce) {
    for (bool steady : {false, true}) {
        BoardClocks c;
        // No frame is run in this test, so the value has to be set inside the call. In the steady
        // case there is a full unit to cover, at no time per unit.
        c.monster.LerpTimeScale(0, 0, steady);
        EXPECT_EQ(c.monster.localTimeScale(), 0);
        EXPECT_FALSE(c.monster.isLerping());
    }
}

TEST(ClockLerp, SteadyChangeWithNothingToCoverDoesNothing) {
    BoardClocks c;
    c.snake.SetLocalTimeScale(2);
    // The distance is 0, so the steady change would take 1.5 * 0 = 0 s and no change is started.
    c.snake.LerpTimeScale(2, 1.5f, true);
    EXPECT_FALSE(c.snake.isLerping());
    c.engine.RunFrames(120, kFrame);
    EXPECT_EQ(c.snake.localTimeScale(), 2);
}

// A sprint pressed and released before the first frame must not leave the
// speed-up running.
TEST(ClockLerp, SteadyChangeWithNothingToCoverStopsARunningOne) {
    BoardClocks c;
    c.snake.LerpTimeScale(2, 1.5f, true);
    // No frame has run, so the scale is still 1 and this call has no distance to cover. It has to
    // cancel the change towards 2 before giving up.
    c.snake.LerpTimeScale(1, 0.5f, true);
    c.engine.RunFrames(Frames(2), kFrame);
    EXPECT_EQ(c.snake.localTimeScale(), 1);
}

TEST(ClockLerp, RunsInUnscaledTimeWhileTheClockAndTheEngineStandStill) {
    BoardClocks c;
    c.engine.time().timeScale = 0;
    c.root.SetLocalTimeScale(0);
    // The root's own change has to run while its scale is 0. If it ran in the clock's own time, a
    // paused clock could never bring itself back.
    c.root.LerpTimeScale(1, 0.5f, false);
    c.monster.LerpTimeScale(0.3f, 0.5f, false);
    c.engine.RunFrames(Frames(0.5), kFrame);
    EXPECT_EQ(c.root.localTimeScale(), 1);
    EXPECT_FLOAT_EQ(c.monster.timeScale(), 0.3f);
}

TEST(ClockLerp, ANewChangeReplacesARunningOneFromTheCurrentValue) {
    BoardClocks c;
    c.monster.LerpTimeScale(0, 1, false);
    c.engine.RunFrames(Frames(0.5), kFrame);
    ASSERT_NEAR(c.monster.localTimeScale(), 0.5f, 1e-4);
    // Starts from the 0.5 reached so far, not from the old start or target. Half of the new 0.5 s
    // then gives 0.5 + (2 - 0.5) * 0.5 = 1.25.
    c.monster.LerpTimeScale(2, 0.5f, false);
    c.engine.RunFrames(Frames(0.25), kFrame);
    EXPECT_NEAR(c.monster.localTimeScale(), 1.25f, 1e-4);
    c.engine.RunFrames(Frames(1), kFrame);
    EXPECT_EQ(c.monster.localTimeScale(), 2);
}

TEST(ClockLerp, ADirectSetCancelsARunningChange) {
    BoardClocks c;
    c.monster.LerpTimeScale(0, 1, false);
    c.engine.RunFrames(10, kFrame);
    c.monster.SetLocalTimeScale(1);
    EXPECT_FALSE(c.monster.isLerping());
    // Two seconds outlast the cancelled one-second change, so a leftover of it would have pulled
    // the scale to 0.
    c.engine.RunFrames(Frames(2), kFrame);
    EXPECT_EQ(c.monster.localTimeScale(), 1);
}

TEST(ClockLerp, RejectsBadValuesWithAnErrorAndChangesNothing) {
    // Pairs a call with the exact error it has to log, so the value in the message is checked too.
    struct BadCall {
        const char* error;
        std::function<void(GlobalClock&)> call;
    };
    // NaN has a case of its own because a comparison with it is false, so a plain test for a
    // duration below zero would let it through.
    const std::vector<BadCall> calls = {
        {"Clock 'Monster' rejected a time scale change lasting -0.5 s: the duration must not be "
         "negative",
         [](GlobalClock& clock) { clock.LerpTimeScale(0.3f, -0.5f, false); }},
        {"Clock 'Monster' rejected a time scale change lasting nan s: the duration must not be "
         "negative",
         [](GlobalClock& clock) { clock.LerpTimeScale(0.3f, std::nanf(""), true); }},
        {"Clock 'Monster' rejected time scale -1: a time scale must be a finite number of 0 or "
         "more",
         [](GlobalClock& clock) { clock.LerpTimeScale(-1, 0.5f, false); }},
        {"Clock 'Monster' rejected time scale inf: a time scale must be a finite number of 0 or "
         "more",
         [](GlobalClock& clock) { clock.SetLocalTimeScale(INFINITY); }},
    };
    for (const BadCall& bad : calls) {
        SCOPED_TRACE(bad.error);
        BoardClocks c;
        // Each bad call arrives halfway through a valid change, which shows that a refusal neither
        // alters the scale nor stops what is running.
        c.monster.LerpTimeScale(0, 1, false);
        c.engine.RunFrames(Frames(0.5), kFrame);
        const float before = c.monster.localTimeScale();
        engine::LogCapture log;
        bad.call(c.monster);
        // Comparing the whole list also rules out a second message for the same call.
        EXPECT_EQ(log.Lines(),
                  (std::vector<engine::LogLine>{{engine::LogLevel::Error, bad.error}}));
        EXPECT_EQ(c.monster.localTimeScale(), before);
        // The running change goes on untouched.
        c.engine.RunFrames(Frames(0.5), kFrame);
        EXPECT_EQ(c.monster.localTimeScale(), 0);
    }
}

TEST(ClockRegistry, DeclarationsAreIdempotentAndNeverRewired) {
    BoardClocks c;
    engine::LogCapture log;
    // Repeating a declaration with the same parent returns the existing clock and logs nothing.
    EXPECT_EQ(c.engine.clocks().Declare("Snake", "Root"), &c.snake);
    EXPECT_TRUE(log.Lines().empty());

    // Leaving out the parent counts as asking for a different one: it is reported, the existing
    // clock is still returned and the link to Root stays.
    EXPECT_EQ(c.engine.clocks().Declare("Snake"), &c.snake);
    EXPECT_TRUE(log.ContainsError(
        "Clock 'Snake' is already declared following 'Root'; it keeps that parent"));
    EXPECT_EQ(c.snake.parent(), &c.root);

    // A clock may not be hung under one of its own followers.
    log.Clear();
    EXPECT_EQ(c.engine.clocks().Declare("Root", "Snake"), &c.root);
    EXPECT_TRUE(log.ContainsError(
        "Clock 'Root' is already declared following no clock; it keeps that parent"));
    EXPECT_EQ(c.root.parent(), nullptr);
}

TEST(ClockRegistry, BadDeclarationsAndUnknownKeysAreReported) {
    Engine e;
    engine::LogCapture log;
    EXPECT_EQ(e.clocks().Declare("Snake", "Root"), nullptr);
    EXPECT_TRUE(
        log.ContainsError("Clock 'Snake' can't follow 'Root': no clock with that key is declared"));
    EXPECT_EQ(e.clocks().Declare(""), nullptr);
    EXPECT_TRUE(log.ContainsError("A clock can't be declared without a key"));

    log.Clear();
    // Find and Get both return null for an unknown key, but Get reports it. Find suits a caller
    // for whom a missing clock is normal.
    EXPECT_EQ(e.clocks().Find("Snake"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(e.clocks().Get("Snake"), nullptr);
    EXPECT_TRUE(log.ContainsError("No clock with the key 'Snake' is declared"));
}

TEST(ClockRegistry, EverySceneLoadStartsWithFreshClocks) {
    BoardClocks c;
    c.engine.RegisterScene("Level1", [](Engine&) {});
    c.root.SetLocalTimeScale(0);
    c.monster.LerpTimeScale(0, 1, false);
    c.engine.RunFrames(10, kFrame);

    c.engine.LoadScene("Level1");
    // The load resets the clocks in place, so the same address comes back and references taken
    // earlier remain usable.
    EXPECT_EQ(c.engine.clocks().Get("Monster"), &c.monster);
    // Runs longer than the one-second change begun before the load; had it survived, the monster's
    // scale would end at 0.
    c.engine.RunFrames(Frames(2), kFrame);
    for (const GlobalClock* clock : {&c.root, &c.snake, &c.monster}) {
        EXPECT_EQ(clock->timeScale(), 1) << clock->key();
        EXPECT_FALSE(clock->isLerping()) << clock->key();
    }
}

}  // namespace
