/*
 * Checks the cover that hides a level as it opens. The fixture loads the first level, steps the
 * engine to chosen moments and compares single pixels with the cover's colour. The other test
 * builds the cover alone, sets its hole by hand and compares whole frames with stored pictures.
 * Both get their pixels from Draw, which passes each frame through a PNG in the scratch folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/app/Screenshot.h"
#include "game/board/LevelScene.h"
#include "game/core/LevelFlowTemplates.h"
#include "game/progress/MapManager.h"
#include "game/util/InOutSprite.h"
#include "support/GoldenImage.h"
#include "support/MainCamera.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

namespace fs = std::filesystem;
using testing::ChannelDistance;

constexpr std::uint32_t kCover = 0x1b1b2fff;

// The checks are EXPECT because gtest's ASSERT macros need a function that returns void.
engine::PixelImage Draw(engine::Engine& engine, const fs::path& folder) {
    const fs::path file = folder / "frame.png";
    engine::PixelImage frame;
    // Half the default screen keeps the golden pictures small.
    EXPECT_TRUE(WriteScreenshot(engine, file.string(), 270, 480));
    EXPECT_TRUE(engine::LoadPng(file.string(), frame));
    return frame;
}

class FadeOpeningGolden : public ::testing::Test {
  protected:
    FadeOpeningGolden() : record_("taptail-opening") {
        LevelScene::RegisterShipped(engine_);
        if (MapManager* maps = MapManager::Instance()) maps->currentLevelPlayed = 1;
        engine_.LoadScene(LevelScene::SceneName(1));
    }

    // The moment is in engine time, not time since the last call, so ask for moments in rising
    // order. The 1e-9 absorbs rounding: 0.3 s is 18 frames, and a sum just short of it would
    // otherwise add a 19th.
    engine::PixelImage FrameAt(double seconds) {
        while (engine_.time().time < seconds - 1e-9) engine_.Tick(1.0 / 60);
        return Draw(engine_, record_.directory());
    }

    // Declared before the engine, so the scratch folder is set before the engine is built and
    // outlives it.
    testing::ScratchRecord record_;
    engine::Engine engine_;
};

TEST_F(FadeOpeningGolden, EveryBoardOpensARoundHoleOnTheHeadThenClears) {
    // Level1's head sits at (0, -1.35); the picture is half the screen.
    const engine::Vec2 head = engine_.mainCamera()->WorldToScreenPoint({0, -1.35f, 0}) / 2;
    const int headX = static_cast<int>(head.x), headY = static_cast<int>(head.y);
    const engine::PixelImage cracked = FrameAt(0.3);
    ASSERT_FALSE(cracked.empty());
    EXPECT_LE(ChannelDistance(cracked.at(5, 5), kCover), 8) << "the board is covered";
    EXPECT_LE(ChannelDistance(cracked.at(headX, 200), kCover), 8) << "above the hole";
    EXPECT_GT(ChannelDistance(cracked.at(headX, headY), kCover), 40) << "the head shows";
    EXPECT_GT(ChannelDistance(cracked.at(headX - 70, headY), kCover), 40) << "the hole is wide";

    const engine::PixelImage opened = FrameAt(1.5);
    EXPECT_GT(ChannelDistance(opened.at(135, 240), kCover), 40) << "the middle is open";
}

// The cover alone over a plain view, so that the golden pictures change only
// with the cover's drawing: a small hole, then a wide one cut by the left edge.
TEST(FadeOpeningGoldenFrame, TheCoversHoleIsDrawnRoundAndCroppedAtTheEdge) {
    const testing::ScratchRecord record("taptail-opening-frame");
    engine::Engine engine;
    testing::AddMainCamera(engine).SetPixelSize(540, 960);
    engine::GameObject& cover = engine.scene().Instantiate(LevelFlowTemplates::StartTransition());
    auto* hole = cover.GetComponent<InOutSprite>();
    ASSERT_NE(hole, nullptr);
    // The view is 4.8 units high and 4.8 * 540 / 960 = 2.7 wide, so the cover is twice its size
    // each way.
    hole->outerSize = {5.4f, 9.6f};
    hole->innerPosition = {0.4f, -1};

    const struct {
        float size, x;
        const char* golden;
    } frames[] = {{1, 0.4f, "opening_transition_crack"}, {3, -2, "opening_transition_edge"}};
    for (const auto& f : frames) {
        hole->innerPosition.x = f.x;
        hole->SetInnerSize(f.size);
        engine.Tick(1.0 / 60);
        // A 270 x 480 frame has 129600 pixels, so up to 648 may differ by more than 24 in a
        // channel.
        testing::ExpectMatchesGolden(Draw(engine, record.directory()), f.golden);
    }
}

}  // namespace
}  // namespace taptail
