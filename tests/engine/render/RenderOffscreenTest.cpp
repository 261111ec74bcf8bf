/*
 * Renders with SDL into memory and checks real pixels, then tests the PNG files that such frames
 * can be saved to. DrawSmallBoard builds the same scene for any output size and returns the frame,
 * so one test can probe its layout and compare it with a stored picture while another looks at the
 * bars beside a wide output. The last test needs no scene: it covers the round trip through a file
 * and the ways saving, loading and creating a renderer can fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RenderTestScene.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlOffscreenRenderer.h"
#include "support/GoldenImage.h"

namespace {

namespace fs = std::filesystem;
using engine::PixelImage;
using taptail::testing::ChannelDistance;
using taptail::testing::ExpectMatchesGolden;

// A small board: a quarter view of green background, a red tile, a rotated
// blue bar on the snake layer over it and a white dot of particles.
PixelImage DrawSmallBoard(engine::SdlOffscreenRenderer& renderer) {
    engine::Engine e;
    render_test::AddBoardCamera(e);
    engine::SpriteAtlas atlas;
    atlas.Add("tile", render_test::Solid(60, 60, 0xdd2222ff), {0.3f, 0.3f});
    atlas.Add("bar", render_test::Solid(60, 20, 0x2244ddff), {0.3f, 0.1f});
    atlas.Pack();
    render_test::AddSprite(e, "tile", "tile", "Board", 0, {-0.3f, 0.3f, 0}).size = {0.3f, 0.3f};
    auto& bar = render_test::AddSprite(e, "bar", "bar", "Snake", 0, {-0.3f, 0.3f, 0});
    // Replaces the atlas size of 0.3 by 0.1 units, stretching the picture to twice its width
    // before the turn stands it upright.
    bar.size = {0.6f, 0.1f};
    bar.gameObject().transform().SetLocalEulerAngles({0, 0, 90});
    engine::SceneDrawer drawer(renderer, atlas);
    // Becomes 0x339933 in the frame: 0.2 x 255 = 51 = 0x33 and 0.6 x 255 = 153 = 0x99.
    drawer.background = {0.2f, 0.6f, 0.2f, 1};
    drawer.Draw(e);
    PixelImage frame;
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(renderer.ReadPixels(frame));
    return frame;
}

TEST(RenderOffscreen, DrawsWithoutADisplayAtTheAskedSize) {
    engine::SdlOffscreenRenderer renderer(135, 240);  // a quarter of the board camera
    ASSERT_TRUE(renderer.isReady());
    const PixelImage frame = DrawSmallBoard(renderer);
    ASSERT_EQ(frame.width, 135);
    ASSERT_EQ(frame.height, 240);
    // 50 pixels per world unit here: the tile spans x 45..60, y 97..112 and
    // the bar x 50..55, y 90..120.
    const struct {
        int x, y;
        std::uint32_t rgba;
        const char* what;
    } probes[] = {{5, 5, 0x339933ff, "background"},
                  {47, 99, 0xdd2222ff, "tile corner outside the bar"},
                  {52, 92, 0x2244ddff, "upright bar above the tile"},
                  {52, 105, 0x2244ddff, "bar over the tile"},
                  {52, 125, 0x339933ff, "below the bar"}};
    // The probe at (52, 92) proves the rotation: lying flat, the bar would cover only y 102..108
    // and leave background there.
    for (const auto& p : probes)
        EXPECT_LE(ChannelDistance(frame.at(p.x, p.y), p.rgba), 8)
            << p.what << std::hex << " got " << frame.at(p.x, p.y);
    ExpectMatchesGolden(frame, "small_board");
}

TEST(RenderOffscreen, LettersboxesAWideOutput) {
    engine::SdlOffscreenRenderer renderer(240, 240);
    const PixelImage frame = DrawSmallBoard(renderer);
    // At 50 pixels per unit the view is 135 wide, centred at about x 52..188; the rest on both
    // sides is black.
    EXPECT_EQ(frame.at(2, 120), 0x000000ffu);    // left bar
    EXPECT_EQ(frame.at(237, 120), 0x000000ffu);  // right bar
    EXPECT_LE(ChannelDistance(frame.at(120, 5), 0x339933ff), 8);
}

TEST(RenderOffscreen, PngFilesRoundTripAndFailuresAreReported) {
    // Partly transparent pixels show that alpha survives unchanged, and the one odd pixel in the
    // last corner exposes a flipped image.
    PixelImage image(3, 2, 0x11223344);
    image.at(2, 1) = 0xffffffff;
    const std::string path = (fs::temp_directory_path() / "taptail_roundtrip.png").string();
    ASSERT_TRUE(engine::SavePng(image, path));
    PixelImage back;
    ASSERT_TRUE(engine::LoadPng(path, back));
    EXPECT_EQ(back.pixels, image.pixels);
    fs::remove(path);

    engine::LogCapture log;
    EXPECT_FALSE(engine::SavePng(image, "/nonexistent-folder/x.png"));
    EXPECT_FALSE(engine::LoadPng("/nonexistent-folder/x.png", back));
    // The path is writable, so this failure comes from the empty image.
    EXPECT_FALSE(engine::SavePng(PixelImage{}, path));
    EXPECT_EQ(log.Lines().size(), 3u);

    // Created after the line count was checked, so anything it logs cannot disturb the 3.
    engine::SdlOffscreenRenderer broken(0, 10);
    EXPECT_FALSE(broken.isReady());
    EXPECT_FALSE(broken.ReadPixels(back));
}

}  // namespace
