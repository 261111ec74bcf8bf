/*
 * Checks a component that builds a rectangular frame mesh with a movable inner cell, the "hole",
 * as a 4 x 4 vertex grid textured from a nine-cell sprite. Position and size of the cell set the
 * inner grid lines; where the frame cuts the cell off, its picture is cropped to match. Tests
 * write fields directly and then call Validate to rebuild, while SetInnerSize rebuilds by itself.
 * Mesh data goes to the object's mesh filter, and texture, colour and sorting go to its mesh
 * renderer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/util/InOutSprite.h"

namespace taptail {
namespace {

// A 90 px frame picture whose middle region is its central third.
engine::Sprite Frame() {
    return engine::Sprite::Whole("frame", {90, 90}, {30, 30, 30, 30});
}

class FadeInOutSprite : public ::testing::Test {
  protected:
    // The filter and renderer are in place before the cover is added. The outer size stays at its
    // default, and the expected edges at -5 and 5 show it to be 10 x 10.
    FadeInOutSprite() {
        engine::GameObject& object = engine_.scene().CreateObject("cover");
        object.AddComponent<engine::MeshFilter>();
        renderer_ = &object.AddComponent<engine::MeshRenderer>();
        cover_ = &object.AddComponent<InOutSprite>();
        cover_->SetSprite(Frame());
        cover_->innerSize = {4, 4};
    }

    // Needed after writing public fields such as innerPosition or pivot, since a plain assignment
    // does not touch the mesh.
    const engine::Mesh& Rebuilt() {
        cover_->Validate();
        return *cover_->GetMesh();
    }
    // The grid's column x positions and u coordinates (bottom row).
    std::vector<float> Columns(const engine::Mesh& mesh) const {
        // Vertices 0 to 3 are the bottom row, which is enough because a column has the same x in
        // each row of the grid.
        return {mesh.vertices[0].x, mesh.vertices[1].x, mesh.vertices[2].x, mesh.vertices[3].x};
    }
    std::vector<float> Us(const engine::Mesh& mesh) const {
        return {mesh.uv[0].x, mesh.uv[1].x, mesh.uv[2].x, mesh.uv[3].x};
    }

    engine::Engine engine_;
    engine::MeshRenderer* renderer_ = nullptr;
    InOutSprite* cover_ = nullptr;
};

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "at " << i;
}

TEST_F(FadeInOutSprite, ACellInsideTheFrameTakesExactlyThePicturesMiddleRegion) {
    const engine::Mesh& mesh = Rebuilt();
    ASSERT_EQ(mesh.vertices.size(), 16u);
    ASSERT_EQ(mesh.uv.size(), 16u);
    // Nine cells of two triangles with three indices each make 54.
    EXPECT_EQ(mesh.triangles.size(), 54u);
    EXPECT_EQ(mesh.name, "InOutSprite");
    // A cell of size 4 around the origin puts the inner lines at -2 and 2. The inner u values stay
    // at the sprite's 30 px borders, 30 / 90 and 60 / 90.
    ExpectNear(Columns(mesh), {-5, -2, 2, 5});
    ExpectNear(Us(mesh), {0, 1.0f / 3, 2.0f / 3, 1});
    // Rows run from the bottom: vertex 4 x row + column.
    ExpectNear({mesh.vertices[0].y, mesh.vertices[4].y, mesh.vertices[8].y, mesh.vertices[12].y},
               {-5, -2, 2, 5});
    ExpectNear({mesh.uv[0].y, mesh.uv[4].y, mesh.uv[8].y, mesh.uv[12].y},
               {0, 1.0f / 3, 2.0f / 3, 1});
    EXPECT_EQ(renderer_->texture, "frame");
    EXPECT_EQ(mesh.normals.size(), 16u);
}

TEST_F(FadeInOutSprite, ACellHalfPastTheRightEdgeIsSqueezedAndItsPictureCroppedAtHalfway) {
    cover_->innerPosition = {5, 0};  // the cell spans 3..7 on a frame ending at 5
    const engine::Mesh& mesh = Rebuilt();
    ExpectNear(Columns(mesh), {-5, 3, 5, 5});
    // Half of the cell, 2 of 4 units, is cut off, so the right inner u moves back by half of the
    // middle third: 2/3 - 1/6 = 0.5. The last column has no width left, as both of its lines sit
    // at x = 5.
    ExpectNear(Us(mesh), {0, 1.0f / 3, 0.5f, 1});
    // Nothing is cut vertically.
    ExpectNear({mesh.uv[4].y, mesh.uv[8].y}, {1.0f / 3, 2.0f / 3});
}

TEST_F(FadeInOutSprite, SizeZeroCollapsesTheCellToALineAtItsCentre) {
    cover_->innerPosition = {1, 2};
    cover_->SetInnerSize(0);  // rebuilds at once
    const engine::Mesh& mesh = *cover_->GetMesh();
    ExpectNear(Columns(mesh), {-5, 1, 1, 5});
    ExpectNear({mesh.vertices[4].y, mesh.vertices[8].y}, {2, 2});
    // An empty cell cuts nothing off the picture (no division by its size).
    for (const engine::Vec2& uv : mesh.uv) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
    ExpectNear(Us(mesh), {0, 1.0f / 3, 2.0f / 3, 1});
}

TEST_F(FadeInOutSprite, InnerSizeIsTheMeanSideAndBadSizesCloseTheHole) {
    cover_->innerSize = {2, 6};
    // The two sides differ here, and (2 + 6) / 2 = 4.
    EXPECT_FLOAT_EQ(cover_->InnerSize(), 4);
    // NaN compares false with everything, so a plain "less than zero" test would let it through
    // into the vertices.
    for (float bad : {-3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        cover_->SetInnerSize(bad);
        EXPECT_EQ(cover_->innerSize, (engine::Vec2{0, 0}));
    }
    // A good size after the bad ones opens the hole again, with 2.5 / 2 = 1.25 on either side.
    cover_->SetInnerSize(2.5f);
    ExpectNear(Columns(*cover_->GetMesh()), {-5, -1.25f, 1.25f, 5});
}

TEST_F(FadeInOutSprite, ThePivotPlacesTheFrameAroundTheOrigin) {
    const struct {
        Pivot pivot;
        float left, bottom;
    } cases[] = {{Pivot::BottomLeft, 0, 0}, {Pivot::TopRight, -10, -10}, {Pivot::Left, 0, -5}};
    for (const auto& c : cases) {
        cover_->pivot = c.pivot;
        const engine::Mesh& mesh = Rebuilt();
        // Vertex 0 is the frame's lower left corner and vertex 15 its upper right one, so these
        // two pin down the whole 10 x 10 frame.
        EXPECT_FLOAT_EQ(mesh.vertices[0].x, c.left);
        EXPECT_FLOAT_EQ(mesh.vertices[0].y, c.bottom);
        EXPECT_FLOAT_EQ(mesh.vertices[15].x, c.left + 10);
        EXPECT_FLOAT_EQ(mesh.vertices[15].y, c.bottom + 10);
    }
}

TEST_F(FadeInOutSprite, TrianglesCoverEachGridCellRowByRowFromTheBottom) {
    const auto& triangles = InOutSprite::Triangles();
    // A cell whose lower left vertex is v uses v, v + 4, v + 1 and then v + 1, v + 4, v + 5. For
    // row 2, column 2 that vertex is 4 x 2 + 2 = 10, and its indices start at 8 x 6 = 48.
    const int firstCell[] = {0, 4, 1, 1, 4, 5};
    const int lastCell[] = {10, 14, 11, 11, 14, 15};  // row 2, column 2
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(triangles[k], firstCell[k]);
        EXPECT_EQ(triangles[48 + k], lastCell[k]);
    }
    EXPECT_EQ(triangles[6], 1);  // the second cell is the first row's next column
}

TEST_F(FadeInOutSprite, WithoutATextureTheFrameIsDrawnInItsColourAlone) {
    engine::Sprite untextured;
    // The name alone must not reach the renderer: without a texture the renderer's texture stays
    // empty, while the mesh is still built.
    untextured.name = "missing";
    cover_->SetSprite(untextured);
    cover_->SetColor({0, 0, 0, 1});
    const engine::Mesh& mesh = Rebuilt();
    EXPECT_EQ(mesh.vertices.size(), 16u);
    EXPECT_TRUE(renderer_->texture.empty());
    EXPECT_EQ(renderer_->color, (engine::Color{0, 0, 0, 1}));
}

TEST_F(FadeInOutSprite, SettersPushToTheRendererAndAnUnknownLayerFallsBackToDefault) {
    cover_->SetSortingLayerIndex(7);
    cover_->SetSortingOrder(12);
    EXPECT_EQ(renderer_->sortingLayerName, "UI");
    EXPECT_EQ(renderer_->sortingOrder, 12);
    // Capturing starts after the valid layer was set, so the one line belongs to index 99.
    engine::LogCapture log;
    cover_->SetSortingLayerIndex(99);
    EXPECT_EQ(renderer_->sortingLayerName, "Default");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(FadeInOutSpriteAlone, WithoutAMeshFilterNothingIsBuiltAndNothingBreaks) {
    engine::Engine engine;
    auto& cover = engine.scene().CreateObject("bare").AddComponent<InOutSprite>();
    cover.SetSprite(Frame());
    cover.SetInnerSize(3);
    EXPECT_EQ(cover.GetMesh(), nullptr);
}

}  // namespace
}  // namespace taptail
