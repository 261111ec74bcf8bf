/*
 * Checks the component that gives a scene object the time of a global clock: its scale, frame
 * times, waits and body velocity. The component finds its global clock by key and reads the
 * effective scale, so pausing Root reaches the object through Monster. Waits are coroutines on a
 * behaviour that advance as the engine runs frames, and a flag tells when one has ended. Faulty
 * setups are logged once and then fall back to a harmless default, which the tests confirm by
 * comparing the whole log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/clock/ClockRegistry.h"
#include "engine/clock/LocalClock.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/Frames.h"

namespace {

using engine::Engine;
using engine::GlobalClock;
using engine::LocalClock;
using engine::Routine;

using taptail::testing::Frames;
using taptail::testing::kFrame;

class LocalClockWaiter : public engine::Behaviour {
  public:
    bool done = false;

    // The flag is set after the wait resumes, so it stays false for as long as the clock holds the
    // routine back.
    Routine Wait(const LocalClock& clock, float seconds) {
        co_await clock.WaitForSeconds(seconds);
        done = true;
    }
};

// Records what a mover sees of its clock inside fixed steps.
class FixedStepProbe : public engine::Behaviour {
  public:
    std::vector<float> deltas;

  protected:
    void FixedUpdate() override {
        // Read during the step itself, because deltaTime may differ once the step is over.
        deltas.push_back(gameObject().GetComponent<LocalClock>()->deltaTime());
    }
};

// Members are built from top to bottom, each relying on those above: the clocks need the engine
// and Monster needs Root. The component's argument is the key of its global clock, which merely
// happens to match the object's name.
struct Board {
    Engine engine;
    GlobalClock& root = *engine.clocks().Declare("Root");
    GlobalClock& monster = *engine.clocks().Declare("Monster", "Root");
    engine::GameObject& monsterObject = engine.scene().CreateObject("Monster");
    LocalClock& clock = monsterObject.AddComponent<LocalClock>("Monster");
    LocalClockWaiter& waiter = monsterObject.AddComponent<LocalClockWaiter>();
};

struct PausedWaitCase {
    float monsterScale;
    double pauseSeconds;
};

TEST(ClockLocal, AWaitStartedBeforeAPauseEndsAfterItsLocalTimeHoweverLongThePause) {
    // The pauses run from a single frame to 300 s, and the scales cover slow and fast clocks, so
    // neither the length of the pause nor the speed may leak into the wait.
    const PausedWaitCase cases[] = {{1, kFrame}, {1, 10}, {1, 300}, {0.3f, 10}, {2, 10}};
    for (const PausedWaitCase& pc : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << pc.monsterScale << ", pause " << pc.pauseSeconds << " s");
        Board b;
        b.monster.SetLocalTimeScale(pc.monsterScale);
        b.waiter.StartRoutine(b.waiter.Wait(b.clock, 4));
        // Four local seconds take 4 / 0.3 = 13.3 s of running at scale 0.3 and 2 s at scale 2.
        // Paused frames are not part of this count.
        const int runningFrames = Frames(4 / pc.monsterScale);

        b.engine.Tick(kFrame);
        b.root.SetLocalTimeScale(0);
        b.engine.RunFrames(Frames(pc.pauseSeconds), kFrame);
        EXPECT_FALSE(b.waiter.done);
        b.root.SetLocalTimeScale(1);
        // One frame ran before the pause and one follows below, so 1 + (runningFrames - 2) + 1
        // makes exactly the expected number.
        b.engine.RunFrames(runningFrames - 2, kFrame);
        EXPECT_FALSE(b.waiter.done);
        b.engine.Tick(kFrame);
        EXPECT_TRUE(b.waiter.done);
    }
}

// A routine may wait on another object's clock; when that object goes, the
// wait neither hangs nor ends early, it counts on at scale 1.
TEST(ClockLocal, AWaitOnADestroyedClockCountsOnAtNormalSpeed) {
    Board b;
    auto& host = b.engine.scene().CreateObject("Host").AddComponent<LocalClockWaiter>();
    // At scale 0 the wait makes no progress, so the whole second is still owed when the clock
    // goes.
    b.monster.SetLocalTimeScale(0);
    host.StartRoutine(host.Wait(b.clock, 1));
    b.engine.RunFrames(Frames(5), kFrame);
    EXPECT_FALSE(host.done);

    b.engine.scene().Destroy(b.monsterObject);
    // One frame short of a second: the time spent at scale 0 must not be credited once the clock
    // is destroyed.
    b.engine.RunFrames(Frames(1) - 1, kFrame);
    EXPECT_FALSE(host.done);
    b.engine.Tick(kFrame);
    EXPECT_TRUE(host.done);
}

TEST(ClockLocal, FrameTimeAndFixedStepFollowTheEffectiveScale) {
    struct ScaleCase {
        float root;
        float monster;
    };
    for (const ScaleCase& sc : {ScaleCase{1, 1}, {1, 0.3f}, {0, 0.3f}, {0.5f, 2}, {1, 2}}) {
        SCOPED_TRACE(testing::Message() << "root " << sc.root << ", monster " << sc.monster);
        Board b;
        auto& probe = b.monsterObject.AddComponent<FixedStepProbe>();
        b.root.SetLocalTimeScale(sc.root);
        b.monster.SetLocalTimeScale(sc.monster);
        // A frame as long as the fixed step gives exactly one FixedUpdate, which the count below
        // confirms. With a root scale of 0 the step still comes, with a delta of 0.
        b.engine.Tick(0.02);
        const float scale = sc.root * sc.monster;
        EXPECT_FLOAT_EQ(b.clock.timeScale(), scale);
        EXPECT_FLOAT_EQ(b.clock.fixedDeltaTime(), 0.02f * scale);
        EXPECT_FLOAT_EQ(b.clock.deltaTime(), 0.02f * scale);
        // Inside a fixed step the frame time is the scaled fixed step.
        ASSERT_EQ(probe.deltas.size(), 1u);
        EXPECT_FLOAT_EQ(probe.deltas[0], 0.02f * scale);
    }
}

TEST(ClockLocal, AnUndeclaredClockRunsAtNormalSpeedAfterOneErrorAndBindsOnceDeclared) {
    Engine e;
    engine::LogCapture log;
    auto& clock = e.scene().CreateObject("Fish").AddComponent<LocalClock>("Monster");
    e.Tick(kFrame);
    EXPECT_EQ(clock.timeScale(), 1);
    // Reading the clock again must not repeat the error; the list compared below holds one line
    // after three reads.
    EXPECT_FLOAT_EQ(clock.fixedDeltaTime(), e.time().fixedDeltaTime);
    EXPECT_EQ(clock.timeScale(), 1);
    EXPECT_EQ(log.Lines(),
              (std::vector<engine::LogLine>{
                  {engine::LogLevel::Error,
                   "'Fish' follows the clock 'Monster', which is not declared; it runs at time "
                   "scale 1"}}));

    // Declaring the clock later is enough: the component picks it up on the next read, without
    // being added again.
    e.clocks().Declare("Monster")->SetLocalTimeScale(0.5f);
    EXPECT_EQ(clock.timeScale(), 0.5f);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(ClockLocal, WithoutAKeyItFollowsNoClockSilently) {
    Engine e;
    engine::LogCapture log;
    auto& clock = e.scene().CreateObject("Plain").AddComponent<LocalClock>();
    // An empty key is a valid choice, unlike an undeclared one, and therefore logs nothing.
    EXPECT_EQ(clock.globalClock(), nullptr);
    EXPECT_EQ(clock.timeScale(), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ClockLocal, SetsTheBodyVelocityScaledByTheEffectiveScale) {
    Board b;
    auto& body = b.monsterObject.AddComponent<engine::Rigidbody2D>();
    b.root.SetLocalTimeScale(0.5f);
    b.monster.SetLocalTimeScale(0.3f);
    // The caller passes the unscaled velocity. The effective scale is 0.5 * 0.3 = 0.15, which
    // turns {2, -4} into {0.3, -0.6}.
    b.clock.SetVelocity({2, -4});
    EXPECT_FLOAT_EQ(body.velocity().x, 0.3f);
    EXPECT_FLOAT_EQ(body.velocity().y, -0.6f);

    b.root.SetLocalTimeScale(0);
    b.clock.SetVelocity({2, -4});
    EXPECT_EQ(body.velocity(), engine::Vec2(0, 0));
}

TEST(ClockLocal, SettingAVelocityWithoutABodyIsReportedOnce) {
    Board b;
    engine::LogCapture log;
    // Movers set a velocity over and over, so three calls stand for many and may leave just one
    // line.
    for (int i = 0; i < 3; ++i) b.clock.SetVelocity({1, 0});
    EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{
                               {engine::LogLevel::Error,
                                "'Monster' has no Rigidbody2D for its local clock to move"}}));
}

TEST(ClockLocal, ANanWaitIsReportedAndEndsOnTheNextFrame) {
    Board b;
    engine::LogCapture log;
    b.waiter.StartRoutine(b.waiter.Wait(b.clock, std::nanf("")));
    // Checked before any frame runs: StartRoutine already carries the routine to its first wait,
    // where the error is logged.
    EXPECT_TRUE(
        log.ContainsError("A local wait of NaN seconds was asked for; it ends on the next frame"));
    b.engine.Tick(kFrame);
    EXPECT_TRUE(b.waiter.done);
}

}  // namespace
