/*
 * Checks ShelfPacker, which places rectangles in a strip of fixed width, and SpriteAtlas, which
 * packs pictures into one image. The packer is tested with bare sizes. The RenderAtlas fixture
 * writes SVG files into a folder of its own and loads them with LoadDirectory, while the packing
 * test hands finished pictures to Add and then calls Pack. Sprites are then looked up by name and
 * checked through their rect and the atlas pixels at that place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "RenderTestScene.h"
#include "engine/log/Log.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/SpriteAtlas.h"

namespace {

namespace fs = std::filesystem;
using engine::PixelRect;

// Compares just the end of the text, so a test need not spell out what the message puts before the
// file name.
bool HasErrorEnding(const engine::LogCapture& log, const std::string& ending) {
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.ends_with(ending)) return true;
    return false;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with x 0 and
// width 4 beside x 4, the test 4 < 4 fails.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(RenderShelfPacker, PlacesRectanglesApartAndInsideTheStrip) {
    // A width of 64 with a padding of 2 leaves x from 2 to 62 for the rectangles.
    engine::ShelfPacker packer(64, 2);
    const struct { int w, h; } sizes[] = {{30, 20}, {20, 20}, {40, 10}, {10, 10}, {60, 5}, {1, 1}};
    std::vector<PixelRect> placed;
    for (const auto& s : sizes) {
        auto rect = packer.Place(s.w, s.h);
        ASSERT_TRUE(rect) << s.w << "x" << s.h;
        EXPECT_GE(rect->x, 2);
        EXPECT_LE(rect->x + rect->w, 62);
        EXPECT_LE(rect->y + rect->h, packer.height());
        // The new rectangle is grown by one pixel on each side, so this asks for a gap of at least
        // one pixel and not just for no overlap.
        for (const PixelRect& other : placed)
            EXPECT_FALSE(Overlap({rect->x - 1, rect->y - 1, rect->w + 2, rect->h + 2}, other));
        placed.push_back(*rect);
    }
}

TEST(RenderShelfPacker, RefusesWhatCannotFit) {
    // The widest that fits is 60, since 60 + 2 + 2 is 64; 61 would need 65.
    engine::ShelfPacker packer(64, 2);
    EXPECT_FALSE(packer.Place(61, 4));  // wider than the strip with its padding
    EXPECT_FALSE(packer.Place(0, 4));
    EXPECT_FALSE(packer.Place(4, -1));
    // A refused rectangle must not use up any height.
    EXPECT_EQ(packer.height(), 0);
}

class RenderAtlas : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("taptail_atlas_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Board");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The stream does not create folders, so a name may use Board, which SetUp makes, but no other
    // subfolder.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
    }
    fs::path dir_;
};

TEST_F(RenderAtlas, RasterisesSvgAtTheOutputScaleAndFindsItByPath) {
    // Red left half, blue right half, 30 x 20 authored pixels.
    Write("Board/Food.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20" viewBox="0 0 30 20">)"
          R"(<rect x="0" y="0" width="15" height="20" fill="#ff0000"/>)"
          R"(<rect x="15" y="0" width="15" height="20" fill="#0000ff"/></svg>)");
    // A size written with px is read like a plain number.
    Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10px" height="10px">)"
                     R"(<circle cx="5" cy="5" r="5" fill="#00ff00"/></svg>)");
    engine::SpriteAtlas atlas;
    ASSERT_EQ(atlas.LoadDirectory(dir_.string(), 200), 2);

    const auto* food = atlas.Find("Board/Food");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->rect.w, 60);  // twice the authored size at 200 px per unit
    EXPECT_EQ(food->rect.h, 40);
    // The unit size comes from the authored 30 by 20 at 100 pixels a unit, so unlike the rect it
    // does not grow with the output scale.
    EXPECT_FLOAT_EQ(food->unitSize.x, 0.3f);
    EXPECT_FLOAT_EQ(food->unitSize.y, 0.2f);
    const auto& image = atlas.image();
    // Both samples lie well inside their half, away from the colour change at x 30.
    EXPECT_EQ(image.at(food->rect.x + 10, food->rect.y + 20), 0xff0000ffu);
    EXPECT_EQ(image.at(food->rect.x + 50, food->rect.y + 20), 0x0000ffffu);
    EXPECT_NE(atlas.Find("dot"), nullptr);
    EXPECT_EQ(atlas.Find("Food"), nullptr);  // names keep their folders
    EXPECT_FALSE(Overlap(food->rect, atlas.Find("dot")->rect));

    engine::SpriteAtlas slashed;  // the folder named with a trailing separator
    ASSERT_EQ(slashed.LoadDirectory(dir_.string() + "/", 200), 2);
    EXPECT_NE(slashed.Find("Board/Food"), nullptr);
}

TEST_F(RenderAtlas, SkipsBrokenFilesWithALogLine) {
    // A picture without shapes still counts as a sprite, as its size is all that is needed.
    Write("good.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    Write("nosize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)");
    Write("huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="99999" height="9"/>)");
    Write("notes.txt", "not a sprite");
    engine::LogCapture log;
    engine::SpriteAtlas atlas;
    EXPECT_EQ(atlas.LoadDirectory(dir_.string(), 100), 1);
    EXPECT_NE(atlas.Find("good"), nullptr);
    // A missing size and one that is too large are refused with the same message.
    EXPECT_TRUE(HasErrorEnding(log, "nosize.svg needs a width and height of up to 2048 pixels"));
    EXPECT_TRUE(HasErrorEnding(log, "huge.svg needs a width and height of up to 2048 pixels"));

    engine::SpriteAtlas empty;
    // An absent folder gives a count of 0 and an error line.
    EXPECT_EQ(empty.LoadDirectory((dir_ / "absent").string(), 100), 0);
    EXPECT_TRUE(log.ContainsError("Cannot find the sprite folder " + (dir_ / "absent").string()));
}

TEST(RenderAtlasPacking, RepacksAddedPicturesAndReplacesSameNames) {
    engine::SpriteAtlas atlas;
    atlas.Add("a", render_test::Solid(4, 4, 0xff0000ff), {0.04f, 0.04f});
    atlas.Add("b", render_test::Solid(8, 2, 0x00ff00ff), {0.08f, 0.02f});
    // The second a replaces the 4 by 4 picture before packing, which leaves two sprites and not
    // three.
    atlas.Add("a", render_test::Solid(6, 6, 0x0000ffff), {0.06f, 0.06f});
    atlas.Pack();
    ASSERT_EQ(atlas.size(), 2u);
    const auto* a = atlas.Find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect.w, 6);
    // The point (3, 3) lies inside the old 4 by 4 picture as well, so the colour tells which of
    // the two was packed.
    EXPECT_EQ(atlas.image().at(a->rect.x + 3, a->rect.y + 3), 0x0000ffffu);
    const auto* b = atlas.Find("b");
    EXPECT_EQ(atlas.image().at(b->rect.x, b->rect.y), 0x00ff00ffu);
}

}  // namespace
