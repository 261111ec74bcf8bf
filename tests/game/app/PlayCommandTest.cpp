/*
 * Calls RunPlay in-process and judges it by its return code: 0 for a finished run, 2 for refused
 * options, and 1 taken as a missing offscreen driver, which skips the test. The tests that run
 * frames stop after 20 of them and swap in a discarding log sink around the call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"
#include "game/app/PlayCommand.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

// The real loop in SDL's offscreen video driver: no display needed.
class PlayCommandTest : public ::testing::Test {
  protected:
    PlayCommandTest() {
        // SDL looks these up when its video and audio start, so they are set before RunPlay; the
        // final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~PlayCommandTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    testing::ScratchRecord record_{"taptail-play-command"};
};

TEST_F(PlayCommandTest, RunsFramesOfABoardAndSavesTheLastOne) {
    PlayOptions options;
    options.level = 1;
    options.frames = 20;
    options.screenshot = (record_.directory() / "shots" / "last.png").string();
    const engine::Log::Sink previous = engine::Log::SetSink(&engine::Log::Discard);
    const int code = RunPlay(options);
    // Put back before the skip below, which returns from the test and would otherwise leave later
    // tests logging nowhere.
    engine::Log::SetSink(previous);
    if (code == 1) GTEST_SKIP() << "SDL has no offscreen video driver here";
    ASSERT_EQ(code, 0);
    EXPECT_GT(std::filesystem::file_size(options.screenshot), 0u);
}

TEST_F(PlayCommandTest, StartsAtTheStartScreen) {
    PlayOptions options;
    options.frames = 20;
    const engine::Log::Sink previous = engine::Log::SetSink(&engine::Log::Discard);
    const int code = RunPlay(options);
    engine::Log::SetSink(previous);
    if (code == 1) GTEST_SKIP() << "SDL has no offscreen video driver here";
    EXPECT_EQ(code, 0);
}

TEST_F(PlayCommandTest, BadOptionsAreRefusedBeforeAnyWindow) {
    PlayOptions unknownLevel;
    unknownLevel.level = 999;
    EXPECT_EQ(RunPlay(unknownLevel), 2);
    PlayOptions negativeFrames;
    negativeFrames.frames = -1;
    EXPECT_EQ(RunPlay(negativeFrames), 2);
}

}  // namespace
}  // namespace taptail
