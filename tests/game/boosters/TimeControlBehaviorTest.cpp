/*
 * Checks that a TimeControlBehavior runs on the LocalClock of its own object, and that an object
 * without one ends up with a plain clock at scale 1 and one logged error.
 */
#include <gtest/gtest.h>

#include "engine/clock/ClockRegistry.h"
#include "engine/clock/LocalClock.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/boosters/TimeControlBehavior.h"

namespace {

using taptail::TimeControlBehavior;

// Adds nothing, so the tests see the base class's behaviour alone.
class Mover : public TimeControlBehavior {};

TEST(ClockTimeControl, TimeIsTheClockOnTheSameObject) {
    engine::Engine e;
    // The scale is set on the declared clock and must reach the object through its LocalClock of
    // the same key.
    e.clocks().Declare("Monster")->SetLocalTimeScale(0.3f);
    auto& object = e.scene().CreateObject("Monster");
    auto& clock = object.AddComponent<engine::LocalClock>("Monster");
    const auto& mover = object.AddComponent<Mover>();
    EXPECT_EQ(&mover.time(), &clock);
    EXPECT_FLOAT_EQ(mover.time().timeScale(), 0.3f);
}

TEST(ClockTimeControl, AnObjectWithoutAClockGetsAPlainOneAfterOneError) {
    engine::Engine e;
    engine::LogCapture log;
    auto& object = e.scene().CreateObject("Snail");
    const auto& mover = object.AddComponent<Mover>();
    engine::LocalClock& clock = mover.time();
    // A repeated call must return the same clock. The log below is compared as a whole, so a
    // second error would fail too.
    EXPECT_EQ(&mover.time(), &clock);
    EXPECT_EQ(object.GetComponent<engine::LocalClock>(), &clock);
    EXPECT_EQ(clock.timeScale(), 1);
    EXPECT_EQ(
        log.Lines(),
        (std::vector<engine::LogLine>{
            {engine::LogLevel::Error, "'Snail' has no LocalClock; it runs on plain game time"}}));
}

}  // namespace
