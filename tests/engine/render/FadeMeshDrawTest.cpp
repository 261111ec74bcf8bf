/*
 * Draws small scenes and checks what reaches the renderer: how meshes sort among sprites and
 * panels, how damaged meshes are handled and which way up a texture lies. Two further tests check
 * mesh normals and SVG header parsing without drawing. Square builds the geometry and AddMesh
 * hangs it on a scene object, then SceneDrawer turns the scene into renderer calls. NullRenderer
 * records those calls for comparison, while SdlOffscreenRenderer gives real pixels for the texture
 * test. In the drawing tests the atlas is packed and the scene complete before Draw.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RenderTestScene.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlOffscreenRenderer.h"
#include "engine/render/SvgHeader.h"
#include "engine/ui/ScreenPanel.h"
#include "support/GoldenImage.h"

namespace {

using Call = engine::NullRenderer::CallKind;

// A unit square around the object's origin, v up.
std::shared_ptr<engine::Mesh> Square(float half) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-half, -half, 0}, {half, -half, 0}, {-half, half, 0}, {half, half, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Going 0, 2, 1 runs up and then across, so the cross product (0, 2h, 0) x (2h, 0, 0) points
    // along -z, towards the viewer. The normals test depends on this winding.
    mesh->triangles = {0, 2, 1, 1, 2, 3};
    // Comes back as the label of the recorded Triangles call, which is how a test recognises the
    // mesh.
    mesh->name = "square";
    return mesh;
}

// The filter holds the geometry, the renderer the picture and the sort key. Both must sit on the
// same object, since a renderer without a filter draws nothing.
engine::MeshRenderer& AddMesh(engine::Engine& e, std::shared_ptr<engine::Mesh> mesh,
                              const std::string& texture, const std::string& layer, int order,
                              engine::Vec3 position = {}) {
    engine::GameObject& object = e.scene().CreateObject("mesh");
    object.transform().SetPosition(position);
    object.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.texture = texture;
    renderer.sortingLayerName = layer;
    renderer.sortingOrder = order;
    return renderer;
}

TEST(FadeMeshDraw, MeshesSortWithSpritesAndPanelsCoverEverythingLast) {
    engine::Engine e;
    render_test::AddBoardCamera(e);
    engine::SpriteAtlas atlas;
    atlas.Add("tile", render_test::Solid(4, 4, 0xff0000ff), {0.3f, 0.3f});
    atlas.Pack();
    // Creation order is top, mesh, under, the reverse of the expected drawing order, so the sort
    // has to do the work: Board 1, Board 5, then UI.
    render_test::AddSprite(e, "top", "tile", "UI", 0);
    AddMesh(e, Square(0.5f), "tile", "Board", 5, {0.5f, 0, 0});
    render_test::AddSprite(e, "under", "tile", "Board", 1);
    e.scene().CreateObject("fade").AddComponent<engine::ScreenPanel>();
    // Alpha 0 makes a panel draw nothing, so a single FillRect ends the expected list.
    e.scene().CreateObject("cleared").AddComponent<engine::ScreenPanel>().color.a = 0;

    engine::NullRenderer renderer;
    engine::SceneDrawer drawer(renderer, atlas);
    drawer.Draw(e);
    std::vector<Call> kinds;
    for (const auto& call : renderer.calls()) kinds.push_back(call.kind);
    // Background, the board's sprite, the mesh above it, the UI-layer sprite,
    // then the one visible panel over the whole output.
    EXPECT_EQ(kinds, (std::vector<Call>{Call::FillRect, Call::Sprite, Call::Triangles, Call::Sprite,
                                        Call::FillRect}));
    const auto& mesh = renderer.calls()[2];
    EXPECT_EQ(mesh.label, "square");
    EXPECT_EQ(mesh.triangles, 2);
    // 200 pixels per unit, origin at (270, 480): the square spans x 270..470.
    EXPECT_FLOAT_EQ(mesh.center.x, 370);
    EXPECT_FLOAT_EQ(mesh.size.x, 200);
}

TEST(FadeMeshDraw, BrokenMeshesDrawWhatIsSoundAndMissingPicturesAreReportedOnce) {
    engine::Engine e;
    render_test::AddBoardCamera(e);
    engine::SpriteAtlas atlas;
    atlas.Pack();
    auto broken = Square(0.5f);
    // Read in threes: 0, 1, 9 is dropped because the vertices stop at 3, then 0, 2, 1 is drawn,
    // and the last 3 starts a triangle that never completes. One triangle is left.
    broken->triangles = {0, 1, 9, 0, 2, 1, 3};  // one index out of range, one stray index
    AddMesh(e, broken, "", "Board", 0);
    AddMesh(e, Square(0.5f), "nowhere", "Board", 1);
    AddMesh(e, std::make_shared<engine::Mesh>(), "", "Board", 2);  // empty: nothing to draw
    e.scene().CreateObject("no filter").AddComponent<engine::MeshRenderer>();

    engine::NullRenderer renderer;
    engine::SceneDrawer drawer(renderer, atlas);
    engine::LogCapture log;
    drawer.Draw(e);
    drawer.Draw(e);
    // The recorder holds the latest frame alone, so these 2 are the broken square and the one
    // whose picture is missing, which is drawn all the same.
    EXPECT_EQ(renderer.CountCalls(Call::Triangles), 2);
    EXPECT_EQ(renderer.calls()[1].triangles, 1);
    // One line for two frames: the missing picture is not reported again, and the bad indices, the
    // empty mesh and the absent filter log nothing.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("nowhere"), std::string::npos);
}

TEST(FadeMeshDraw, TextureCoordinatesRunUpThePicture) {
    // A picture red on its top half and blue below, drawn on a mesh whose
    // upper vertices take v = 1: red must come out on top.
    engine::Engine e;
    render_test::AddBoardCamera(e);
    engine::PixelImage picture(8, 8, 0x0000ffff);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) picture.at(x, y) = 0xff0000ff;
    engine::SpriteAtlas atlas;
    atlas.Add("half", picture, {1, 1});
    atlas.Pack();
    // Two units wide at 200 pixels per unit, the square covers x 70..470 and y 280..680 of the
    // output.
    AddMesh(e, Square(1), "half", "Board", 0);

    engine::SdlOffscreenRenderer renderer(540, 960);
    ASSERT_TRUE(renderer.isReady());
    engine::SceneDrawer drawer(renderer, atlas);
    drawer.Draw(e);
    engine::PixelImage frame;
    ASSERT_TRUE(renderer.ReadPixels(frame));
    using taptail::testing::ChannelDistance;
    // 100 pixels above the centre is v = 0.75, a quarter of the way down the picture: row 2 of 8,
    // red. The probe at 580 mirrors it at v = 0.25, row 6, blue.
    EXPECT_LE(ChannelDistance(frame.at(270, 380), 0xff0000ff), 8) << std::hex << frame.at(270, 380);
    EXPECT_LE(ChannelDistance(frame.at(270, 580), 0x0000ffff), 8) << std::hex << frame.at(270, 580);
}

TEST(FadeMeshDraw, NormalsOfAFlatMeshAndOfUnusedVerticesFaceTheViewer) {
    engine::Mesh mesh = *Square(1);
    mesh.vertices.push_back({5, 5, 0});  // used by no triangle
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh.normals[i], (engine::Vec3{0, 0, -1}));
    // With no triangle to take a direction from, the vertex still gets a unit normal, the same as
    // the flat square's.
    EXPECT_EQ(mesh.normals[4], (engine::Vec3{0, 0, -1}));
}

TEST(FadeMeshDraw, SvgHeadersGiveSizeAndABorderThatFits) {
    // Border numbers run left, bottom, right, top. An unusable size fails the whole header, but an
    // unusable border is only dropped: 50 + 50 exceeds the width of 90, and three numbers are one
    // short.
    const struct {
        const char* svg;
        bool parses;
        engine::SpriteBorder border;
    } cases[] = {
        {R"(<svg width="90" height="60" data-border="10 5 20 15">)", true, {10, 5, 20, 15}},
        {R"(<svg width="90" height="60">)", true, {}},
        {R"(<svg width="90" height="60" data-border="50 0 50 0">)", true, {}},  // too wide
        {R"(<svg width="90" height="60" data-border="1 2 3">)", true, {}},
        {R"(<svg width="." height="60">)", false, {}},
        {R"(<svg width="4000" height="60">)", false, {}},
        {R"(<svg height="60">)", false, {}},
        {"not a picture", false, {}},
    };
    for (const auto& c : cases) {
        const auto header = engine::SvgHeader::Parse(c.svg);
        ASSERT_EQ(header.has_value(), c.parses) << c.svg;
        if (header) {
            EXPECT_EQ(header->border, c.border) << c.svg;
        }
    }
    EXPECT_FALSE(engine::SvgHeader::Read("/nonexistent/x.svg"));
}

}  // namespace
