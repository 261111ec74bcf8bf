#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/PixelImage.h"
#include "engine/render/PngFile.h"
#include "game/app/Replay.h"
#include "game/board/LevelFiles.h"
#include "support/GoldenImage.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

// Whole frames of a shipped board as a player sees them: once the scene
// fade has gone, under the level's opening cover with the tap prompt, and
// mid-run with the HUD counting a star.
// After an intended change of the art, rerun with TAPTAIL_UPDATE_GOLDEN=1.
TEST(ReplayGolden, Level1LooksAsItShould) {
    const testing::ScratchRecord record("taptail-golden-frames");
    Replay::Options options;
    options.level = 1;
    options.hintsSeen = true;
    std::string error;
    auto taps = TapScript::Load(
        (LevelFiles::LevelsDirectory() / "solutions" / "Level1.taps").string(), error);
    ASSERT_TRUE(taps) << error;
    options.taps = *taps;
    options.maxSeconds = 9.5;
    options.screenshot = record.directory() / "frame.png";
    options.screenshotTimes = {0.45, 9};
    {
        engine::LogCapture quiet;
        ASSERT_TRUE(Replay::Run(options, error)) << error;
    }
    const struct {
        double time;
        const char* golden;
    } frames[] = {{0.45, "level1_opening"}, {9, "level1_mid_run"}};
    for (const auto& frame : frames) {
        engine::PixelImage picture;
        ASSERT_TRUE(engine::LoadPng(Replay::ScreenshotPath(options, frame.time).string(), picture));
        testing::ExpectMatchesGolden(picture, frame.golden);
    }
}

// The map of a first launch: the first level marked as the one to play, the
// locked ones beyond it, the chapter's ground and props, the top bar.
TEST(ReplayGolden, TheMapLooksAsItShould) {
    const testing::ScratchRecord record("taptail-golden-map");
    Replay::Options options;
    options.scene = "MapSelect";
    options.maxSeconds = 2;
    options.screenshot = record.directory() / "map.png";
    // Between breaths of the current level's marker, on its way up.
    options.screenshotTimes = {1.5};
    std::string error;
    {
        engine::LogCapture quiet;
        ASSERT_TRUE(Replay::Run(options, error)) << error;
    }
    engine::PixelImage picture;
    ASSERT_TRUE(engine::LoadPng(Replay::ScreenshotPath(options, 1.5).string(), picture));
    testing::ExpectMatchesGolden(picture, "map_first_launch");
}

}  // namespace
}  // namespace taptail
