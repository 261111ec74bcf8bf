/*
 * Checks which calls SceneDrawer makes for a scene, in what order and at which output coordinates.
 * The fixture packs an atlas of plain sprites and adds a camera; each test fills the scene, draws
 * it and reads the calls recorded by NullRenderer. A frame starts with the background fill, so the
 * first sprite is call 1. World sprites come next, then particles, then the UI, and the last test
 * shows that the UI is drawn even with no camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::NullRenderer;
using Kind = engine::NullRenderer::CallKind;
using render_test::AddSprite;

class RenderSceneDrawer : public ::testing::Test {
  protected:
    RenderSceneDrawer() {
        // The pictures are identical, so tests tell them apart by name, which the recorder returns
        // as the label. Each is 0.2 units, or 40 pixels at the camera's 200 per unit.
        for (const char* name : {"back", "board", "snake", "ui", "hud"})
            atlas_.Add(name, render_test::Solid(20, 20, 0xffffffff), {0.2f, 0.2f});
        atlas_.Pack();
        render_test::AddBoardCamera(engine_);
    }
    engine::Engine engine_;
    engine::SpriteAtlas atlas_;
    // The camera's own size, so camera pixels and output pixels are the same and no bars are
    // drawn.
    NullRenderer renderer_{540, 960};
};

TEST_F(RenderSceneDrawer, DrawsByLayerThenOrderThenCreation) {
    AddSprite(engine_, "ui", "ui", "UI", -5);
    AddSprite(engine_, "snake2", "snake", "Snake", 2);
    AddSprite(engine_, "board", "board", "Board", 9);
    AddSprite(engine_, "snake1", "snake", "Snake", 1);
    AddSprite(engine_, "back", "back", "Background", 100);
    AddSprite(engine_, "odd", "board", "NoSuchLayer", 0);  // drawn as Default
    AddSprite(engine_, "snake1b", "snake", "Snake", 1);
    engine::SceneDrawer drawer(renderer_, atlas_);
    drawer.Draw(engine_);
    // Layer outranks order: Background at 100 is still first and UI at -5 still last. Labels are
    // sprite names, so the two boards are the unknown layer's object and the one on Board.
    const std::vector<std::string> expected = {"back",  "board", "board", "snake",
                                               "snake", "snake", "ui"};
    EXPECT_EQ(renderer_.SpriteLabels(), expected);
    EXPECT_EQ(renderer_.framesEnded(), 1);
}

TEST_F(RenderSceneDrawer, SkipsInactiveObjectsDisabledAndTransparentRenderers) {
    // The visible object alone uses the board picture; one that wrongly got through would show up
    // as snake.
    AddSprite(engine_, "shown", "board", "Board", 0);
    AddSprite(engine_, "off", "snake", "Board", 0).gameObject().SetActive(false);
    AddSprite(engine_, "disabled", "snake", "Board", 0).enabled = false;
    AddSprite(engine_, "clear", "snake", "Board", 0).color.a = 0;
    auto& parent = engine_.scene().CreateObject("parent");
    AddSprite(engine_, "child", "snake", "Board", 0).gameObject().SetParent(&parent);
    // The child itself stays active and enabled, and is hidden through its parent alone.
    parent.SetActive(false);
    engine::SceneDrawer drawer(renderer_, atlas_);
    drawer.Draw(engine_);
    EXPECT_EQ(renderer_.SpriteLabels(), std::vector<std::string>{"board"});
}

TEST_F(RenderSceneDrawer, PlacesSpritesByWorldPositionRotationAndLossyScale) {
    auto& parent = engine_.scene().CreateObject("parent");
    parent.transform().SetLocalScale({2, 2, 1});
    auto& sprite = AddSprite(engine_, "piece", "snake", "Snake", 0);
    sprite.size = {0.3f, 0.15f};
    // Passing false keeps the local scale of 1, so the parent's 2 doubles the drawn size: 0.3 x 2
    // x 200 = 120 pixels wide. The position set next is a world position and is not scaled.
    sprite.gameObject().SetParent(&parent, false);
    sprite.gameObject().transform().SetPosition({0.5f, -1.0f, 0});
    sprite.gameObject().transform().SetLocalEulerAngles({0, 0, 90});
    engine::SceneDrawer drawer(renderer_, atlas_);
    drawer.Draw(engine_);
    ASSERT_EQ(renderer_.CountCalls(Kind::Sprite), 1);
    const auto& call = renderer_.calls()[1];  // after the background fill
    EXPECT_NEAR(call.center.x, 270 + 0.5f * 200, 1e-3);
    EXPECT_NEAR(call.center.y, 480 + 1.0f * 200, 1e-3);  // world y up, screen y down
    // The size is the unrotated one, 120 by 60; the turn travels separately in the angle and does
    // not swap the sides.
    EXPECT_NEAR(call.size.x, 0.3f * 2 * 200, 1e-3);
    EXPECT_NEAR(call.size.y, 0.15f * 2 * 200, 1e-3);
    EXPECT_FLOAT_EQ(call.angleDegrees, -90);  // counter-clockwise in the world
}

TEST_F(RenderSceneDrawer, FitsTheViewIntoAWiderOutputWithBars) {
    // The height still gives 960 / 4.8 = 200 pixels per unit, so the view stays 540 wide. That
    // leaves 270 on either side and puts the world's origin at x 540.
    NullRenderer wide(1080, 960);
    AddSprite(engine_, "centre", "board", "Board", 0);
    engine::SceneDrawer drawer(wide, atlas_);
    drawer.Draw(engine_);
    const auto labels = wide.SpriteLabels();
    ASSERT_EQ(labels.size(), 1u);
    const auto& sprite = wide.calls()[1];
    EXPECT_NEAR(sprite.center.x, 540, 1e-3);
    EXPECT_NEAR(sprite.center.y, 480, 1e-3);
    // Background over the view, then one bar on each side.
    EXPECT_EQ(wide.CountCalls(Kind::FillRect), 3);
}

TEST_F(RenderSceneDrawer, MissingSpriteDrawsAPlaceholderAndLogsOnce) {
    engine::LogCapture log;
    AddSprite(engine_, "ghost", "Board/Ghost", "Board", 0);
    engine::SceneDrawer drawer(renderer_, atlas_);
    drawer.Draw(engine_);
    drawer.Draw(engine_);
    // Two frames were drawn, but the recorder keeps the latest alone, so the placeholder is
    // counted once and is drawn in the second frame too.
    EXPECT_EQ(renderer_.CountCalls(Kind::OutlineRect), 1);
    ASSERT_EQ(renderer_.CountCalls(Kind::Text), 1);
    // The placeholder's text is the first two letters of the name after its last slash.
    EXPECT_EQ(renderer_.calls().back().label, "Gh");
    int lines = 0;
    // Counts exact matches over both frames, so a message repeated in each frame would give 2.
    for (const auto& line : log.Lines()) lines += line.text == "Missing sprite Board/Ghost";
    EXPECT_EQ(lines, 1);
}

TEST_F(RenderSceneDrawer, UiAndParticlesComeAfterWorldSprites) {
    auto& hud = engine_.scene().CreateObject("StarUI1").AddComponent<engine::Image>();
    hud.sprite = "hud";
    hud.screenPosition = {100, 50};
    auto& hidden = engine_.scene().CreateObject("StarUI2").AddComponent<engine::Image>();
    hidden.sprite = "hud";
    hidden.enabled = false;
    engine_.scene().CreateObject("Score").AddComponent<engine::Text>().SetText("120");
    auto& sparks = engine_.scene().CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
    // No frame is ticked before drawing, so all three particles are still there and give the three
    // circles.
    sparks.Emit(3);
    // Created last and with a high order on the UI sorting layer, yet it is a world sprite and
    // must come before particles and UI images.
    AddSprite(engine_, "top", "ui", "UI", 1000);
    engine::SceneDrawer drawer(renderer_, atlas_);
    drawer.Draw(engine_);

    std::vector<Kind> kinds;
    for (const auto& call : renderer_.calls()) kinds.push_back(call.kind);
    const std::vector<Kind> expected = {Kind::FillRect, Kind::Sprite, Kind::Circle, Kind::Circle,
                                        Kind::Circle,   Kind::Sprite, Kind::Text};
    EXPECT_EQ(kinds, expected);
    // After the fill, one sprite and three circles, index 5 is the enabled image; the disabled one
    // leaves no call.
    const auto& slot = renderer_.calls()[5];
    EXPECT_EQ(slot.label, "hud");
    EXPECT_EQ(slot.center, (engine::Vec2{100, 50}));
    EXPECT_NEAR(slot.size.x, 0.2f * 200, 1e-3);  // its own size at the camera's scale
    EXPECT_EQ(renderer_.calls().back().label, "120");
}

TEST(RenderSceneDrawerNoCamera, DrawsTheUiAndSaysWhyTheWorldIsMissing) {
    // A separate engine, because the fixture's constructor always adds a camera.
    engine::Engine e;
    engine::SpriteAtlas atlas;
    atlas.Add("hud", render_test::Solid(4, 4, 0xffffffff), {0.1f, 0.1f});
    atlas.Pack();
    AddSprite(e, "board", "hud", "Board", 0);
    e.scene().CreateObject("slot").AddComponent<engine::Image>().sprite = "hud";
    NullRenderer renderer;
    engine::LogCapture log;
    engine::SceneDrawer drawer(renderer, atlas);
    drawer.Draw(e);
    // The world sprite uses the same picture, so a single label means that it was left out and the
    // image alone was drawn.
    EXPECT_EQ(renderer.SpriteLabels(), std::vector<std::string>{"hud"});
    EXPECT_TRUE(log.ContainsError("Nothing to draw: no camera tagged MainCamera"));
}

}  // namespace
