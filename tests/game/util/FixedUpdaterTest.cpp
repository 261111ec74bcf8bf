/*
 * Checks a timer that calls back once 30 seconds of scaled game time have been added up. It does
 * not run by itself: its owner calls Update once per frame, after the engine has advanced, and
 * only time spent playing counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/util/FixedUpdater.h"

namespace taptail {
namespace {

// Advances the engine and the timer together, as an owner's Update would.
class UtilFixedUpdater : public ::testing::Test {
  protected:
    void RunSeconds(double seconds, double frame = 0.02) {
        // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when a quotient
        // such as 29.98 / 0.02 falls just below 1499.
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine.Tick(frame);
            timer.Update();
        }
    }

    engine::Engine engine;
    int fired = 0;
    FixedUpdater timer{[this] { ++fired; }, 30};
};

TEST_F(UtilFixedUpdater, FiresEveryIntervalOfFrames) {
    timer.Play();
    RunSeconds(29.98);
    EXPECT_EQ(fired, 0);
    RunSeconds(0.02);
    EXPECT_EQ(fired, 1);
    RunSeconds(29.98);
    EXPECT_EQ(fired, 1);
    RunSeconds(0.02);
    EXPECT_EQ(fired, 2);
}

TEST_F(UtilFixedUpdater, StopKeepsAccumulatedTime) {
    timer.Play();
    RunSeconds(20);
    timer.Stop();
    EXPECT_FALSE(timer.Playing());
    RunSeconds(60);
    EXPECT_EQ(fired, 0);
    timer.Play();
    // The 20 seconds from before Stop plus these 10 reach the interval; the 60 stopped seconds add
    // nothing.
    RunSeconds(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(UtilFixedUpdater, LongFrameFiresOnceAndDropsSurplus) {
    timer.Play();
    // One single frame of 95 seconds, which holds three whole intervals.
    RunSeconds(95, 95);
    EXPECT_EQ(fired, 1);
    RunSeconds(29.98);
    EXPECT_EQ(fired, 1);  // the 65 s surplus was not carried over
}

TEST_F(UtilFixedUpdater, CountsScaledTime) {
    timer.Play();
    engine.time().timeScale = 0;
    RunSeconds(60);
    EXPECT_EQ(fired, 0);
}

TEST_F(UtilFixedUpdater, CallbackCanBeClearedAndReplacedOnPlay) {
    timer.SetUpdateCallback(nullptr);
    EXPECT_FALSE(timer.UpdateCallback());
    timer.Play();
    RunSeconds(30);  // fires into nothing
    EXPECT_EQ(fired, 0);

    int other = 0;
    // Play with an argument replaces the callback. This one refers to a local, so the timer must
    // not be updated after the test body ends.
    timer.Play([&] { ++other; });
    RunSeconds(30);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(timer.UpdateCallback());
}

}  // namespace
}  // namespace taptail
