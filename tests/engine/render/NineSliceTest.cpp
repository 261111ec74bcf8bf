/*
 * Checks how a bordered picture is cut into up to nine cells, first as plain arithmetic and then
 * through a whole scene. The table test feeds rectangles to NineSlice::Cells and compares them
 * with GridCells, which builds the expected cells from hand-written column and row lines. The
 * fixture writes two SVG files, loads them into an atlas and sets up a camera and canvas, so that
 * its test can follow border data from the file to the recorded draw calls. Both tests compare
 * cells in order, top row first and left to right.
 */
#include "engine/render/NineSlice.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

namespace fs = std::filesystem;
using engine::NineSlice;
using engine::PixelRect;
using engine::SpriteBorder;
using engine::Vec2;

// The cells a grid of column and row lines gives, top row first, leaving out
// those of no area.
std::vector<NineSlice::Cell> GridCells(std::array<int, 4> sourceX, std::array<int, 4> sourceY,
                                       std::array<float, 4> x, std::array<float, 4> y) {
    std::vector<NineSlice::Cell> cells;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (sourceX[column + 1] > sourceX[column] && sourceY[row + 1] > sourceY[row] &&
                x[column + 1] > x[column] && y[row + 1] > y[row])
                cells.push_back(
                    {{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                      sourceY[row + 1] - sourceY[row]},
                     {x[column], y[row]},
                     {x[column + 1], y[row + 1]}});
    return cells;
}

TEST(NineSlice, CornersKeepTheirSizeEdgesAndCentreStretch) {
    // A 60 x 40 texture region; the top border (15) comes first down the rows.
    constexpr PixelRect kSource{100, 50, 60, 40};
    // Order is left, bottom, right, top. In the source this puts the column lines at 100 + 10 =
    // 110 and 160 - 20 = 140, the row lines at 50 + 15 = 65 and 90 - 5 = 85.
    constexpr SpriteBorder kBorder{10, 5, 20, 15};
    const struct Case {
        const char* what;
        // The output rectangle, y down. It may be inverted, as in the last case, where max.x 40
        // lies left of min.x 50 and no cell results.
        Vec2 min, max;
        SpriteBorder border;
        // Output pixels per texel for the corners. At 2 the left border of 10 covers 20 output
        // pixels and the right one of 20 starts at 200 - 40 = 160, while the source lines stay
        // put.
        Vec2 scale;
        std::array<int, 4> sourceX, sourceY;
        // Output lines after fitting. Each axis shrinks by its own factor: a width of 15 for
        // borders of 30 gives 0.5, so the left corner ends at 5, and a height of 16 for borders of
        // 20 gives 0.8, so the top one ends at 12. In the case of the overwide border the left
        // keeps its 50 texels and the right is cut from 20 to the 10 that remain.
        std::array<float, 4> x, y;
    } cases[] = {
        {"larger than the borders",
         {0, 0},
         {200, 100},
         kBorder,
         {1, 1},
         {100, 110, 140, 160},
         {50, 65, 85, 90},
         {0, 10, 180, 200},
         {0, 15, 95, 100}},
        {"corners at twice the texture's pixels",
         {0, 0},
         {200, 100},
         kBorder,
         {2, 2},
         {100, 110, 140, 160},
         {50, 65, 85, 90},
         {0, 20, 160, 200},
         {0, 30, 90, 100}},
        {"exactly the borders: corners only",
         {0, 0},
         {30, 20},
         kBorder,
         {1, 1},
         {100, 110, 140, 160},
         {50, 65, 85, 90},
         {0, 10, 10, 30},
         {0, 15, 15, 20}},
        {"smaller: corners shrink alike until they meet",
         {0, 0},
         {15, 16},
         kBorder,
         {1, 1},
         {100, 110, 140, 160},
         {50, 65, 85, 90},
         {0, 5, 5, 15},
         {0, 12, 12, 16}},
        {"no left border: no left column",
         {0, 0},
         {200, 100},
         {0, 5, 20, 15},
         {1, 1},
         {100, 100, 140, 160},
         {50, 65, 85, 90},
         {0, 0, 180, 200},
         {0, 15, 95, 100}},
        {"edges on whole output pixels",
         {10.4f, 20.6f},
         {110.4f, 80.6f},
         kBorder,
         {1, 1},
         {100, 110, 140, 160},
         {50, 65, 85, 90},
         {10, 20, 90, 110},
         {21, 36, 76, 81}},
        {"a border wider than the texture stays inside it",
         {0, 0},
         {200, 100},
         {50, 5, 20, 15},
         {1, 1},
         {100, 150, 150, 160},
         {50, 65, 85, 90},
         {0, 50, 190, 200},
         {0, 15, 95, 100}},
        {"an empty rectangle: nothing",
         {50, 50},
         {40, 60},
         kBorder,
         {1, 1},
         {100, 110, 140, 160},
         {50, 65, 85, 90},
         {50, 50, 50, 50},
         {50, 58, 58, 60}},
    };
    // The vectors must match in order as well as content, so Cells has to emit its rows and
    // columns in the order GridCells does.
    for (const Case& c : cases)
        EXPECT_EQ(NineSlice::Cells(c.min, c.max, kSource, c.border, c.scale),
                  GridCells(c.sourceX, c.sourceY, c.x, c.y))
            << c.what;
}

// A framed picture from an SVG file, rasterised at twice its authored
// pixels, shown on a 540 x 960 camera drawn onto a 1080 x 1920 output.
class NineSliceDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("taptail_nineslice_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(dir_);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // LoadDirectory reads it.
        std::ofstream(dir_ / "frame.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" )"
               R"(data-border="10 5 10 5"><rect width="40" height="30" fill="#ffffff"/></svg>)";
        std::ofstream(dir_ / "plain.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
               R"(<rect width="40" height="30" fill="#ffffff"/></svg>)";
        // 200 pixels per unit is twice the authored 100, so the 40 x 30 picture becomes 80 x 60
        // texels. A fatal failure here keeps the test body from running without its sprites.
        ASSERT_EQ(atlas_.LoadDirectory(dir_.string(), 200), 2);

        engine::GameObject& camera = engine_.scene().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        // Half the view's height in world units: 4.8 units over 1920 output pixels make 400 pixels
        // per unit.
        camera.AddComponent<engine::Camera>().SetOrthographicSize(2.4f);
        canvas_ = &engine_.scene().CreateObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Top-left anchored, min..max in camera pixels.
    engine::Image& AddImage(const char* sprite, Vec2 min, Vec2 max) {
        // The object hangs under canvas_, so SetUp must have created the canvas first.
        engine::GameObject& object = engine_.scene().CreateObject(sprite, canvas_);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.pivot = {0, 1};
        // Doubling turns camera pixels into output pixels. y is negated because the rectangle's y
        // runs up from the top-left anchor while min.y counts down: {100, 200} becomes {200,
        // -400}.
        rect.anchoredPosition = {min.x * 2, -min.y * 2};
        // Both anchors are the same point, so sizeDelta is the full size and not an addition to a
        // stretched one.
        rect.sizeDelta = (max - min) * 2;
        auto& image = object.AddComponent<engine::Image>();
        image.sprite = sprite;
        return image;
    }

    fs::path dir_;
    engine::Engine engine_;
    engine::SpriteAtlas atlas_;
    engine::NullRenderer renderer_{1080, 1920};
    // Points at an object that belongs to engine_'s scene; the fixture does not free it.
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(NineSliceDraw, BorderedImagesDrawNineTintedCellsOthersOneQuad) {
    const engine::SpriteAtlas::Entry* frame = atlas_.Find("frame");
    ASSERT_NE(frame, nullptr);
    // The border stays in authored pixels although the rectangle is in texels, so drawing has to
    // double it before cutting.
    EXPECT_EQ(frame->border, (SpriteBorder{10, 5, 10, 5}));
    engine::Image& image = AddImage("frame", {100, 200}, {300, 260});
    image.color = {1, 0.5f, 0.25f, 1};
    // The group's 0.5 multiplies the image's alpha of 1, and the colour channels stay as they are;
    // the tint check below expects this on each cell.
    image.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    AddImage("plain", {0, 0}, {100, 50});

    engine::SceneDrawer(renderer_, atlas_).Draw(engine_);

    // Shown whole the picture would be 4 output pixels per authored pixel,
    // so the corners are 40 by 20 output pixels cut from 20 by 10 texels.
    const PixelRect r = frame->rect;
    // Left border: 10 authored pixels, 20 texels, 40 output pixels. Top border: 5, 10 and 20. The
    // output lines start from the image's corner at (200, 400).
    std::vector<NineSlice::Cell> expected =
        GridCells({r.x, r.x + 20, r.x + 60, r.x + 80}, {r.y, r.y + 10, r.y + 50, r.y + 60},
                  {200, 240, 560, 600}, {400, 420, 500, 520});
    std::vector<NineSlice::Cell> drawn;
    std::vector<engine::NullRenderer::Call> plain;
    for (const auto& call : renderer_.calls()) {
        if (call.label == "frame") {
            // Calls carry centre and size, so half the size is taken off and added to recover the
            // cell's corners.
            drawn.push_back(
                {call.source, call.center - call.size / 2, call.center + call.size / 2});
            EXPECT_EQ(call.tint, (engine::Color{1, 0.5f, 0.25f, 0.5f}));
        } else if (call.label == "plain") {
            plain.push_back(call);
        }
    }
    EXPECT_EQ(drawn, expected);
    // Without a border the picture is a single quad that stretches its whole source rectangle,
    // here to twice the 100 x 50 camera pixels asked for.
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].source, atlas_.Find("plain")->rect);
    EXPECT_EQ(plain[0].size, (Vec2{200, 100}));
}

}  // namespace
