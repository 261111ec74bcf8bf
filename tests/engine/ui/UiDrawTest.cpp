/*
 * Checks where, in what order and how clipped the UI is drawn, by running the scene drawer against
 * a renderer that records its calls. Each test builds elements under one canvas, then takes the
 * recorded sprite and text calls through UiCalls and compares them in output pixels. Three scales
 * meet here: elements are given in camera pixels, laid out at two reference units per camera
 * pixel, and drawn at two output pixels per camera pixel. A reference unit therefore equals one
 * output pixel.
 */
#include <gtest/gtest.h>

#include <string>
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
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Kind = engine::NullRenderer::CallKind;
using engine::GameObject;
using engine::Vec2;

// The camera's 540 x 960 pixels shown on a 1080 x 1920 output: twice the size.
class UiDraw : public ::testing::Test {
  protected:
    UiDraw() {
        atlas_.Add("button", engine::PixelImage{4, 4, 0xffffffff}, {0.2f, 0.2f});
        atlas_.Pack();
        GameObject& camera = engine_.scene().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>().SetOrthographicSize(2.4f);
        canvas_ = &engine_.scene().CreateObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }

    // Top-left anchored, min..max in camera pixels.
    GameObject& Element(const char* name, Vec2 min, Vec2 max) {
        // Doubling turns camera pixels into reference units, and y is negated because layout
        // positions grow upwards from the top-left anchor. For example, {100, 200}..{300, 260}
        // becomes position {200, -400} and size {400, 120}.
        GameObject& object = engine_.scene().CreateObject(name, canvas_);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.pivot = {0, 1};
        rect.anchoredPosition = {min.x * 2, -min.y * 2};
        rect.sizeDelta = (max - min) * 2;
        return object;
    }

    // Draws one frame and keeps its sprite and text calls in drawing order. The fixture's scene
    // has no sprites outside the canvas, so what remains is the UI. A test may call it again after
    // changing an element and gets the new frame's calls alone.
    std::vector<engine::NullRenderer::Call> UiCalls() {
        engine::SceneDrawer drawer(renderer_, atlas_);
        drawer.Draw(engine_);
        std::vector<engine::NullRenderer::Call> calls;
        for (const auto& call : renderer_.calls())
            if (call.kind == Kind::Sprite || call.kind == Kind::Text) calls.push_back(call);
        return calls;
    }

    engine::Engine engine_;
    engine::SpriteAtlas atlas_;
    engine::NullRenderer renderer_{1080, 1920};
    GameObject* canvas_;
};

TEST_F(UiDraw, ElementsFillTheirRectanglesInHierarchyOrder) {
    GameObject& button = Element("button", {100, 200}, {300, 260});
    button.AddComponent<engine::Image>().sprite = "button";
    auto& label = Element("label", {100, 200}, {300, 260}).AddComponent<engine::Text>();
    label.SetText("Play");
    label.fontSize = 40;  // reference units: 20 camera pixels, 40 output pixels
    label.alignment = engine::TextAlign::Left;
    // Placed by screen position: drawn before the laid-out elements.
    auto& slot = engine_.scene().CreateObject("slot", canvas_).AddComponent<engine::Image>();
    slot.sprite = "button";
    slot.screenPosition = {50, 50};

    const auto calls = UiCalls();
    ASSERT_EQ(calls.size(), 3u);
    // The screen position {50, 50} is in camera pixels, so it doubles. The slot was created last
    // but is drawn first.
    EXPECT_EQ(calls[0].center, (Vec2{100, 100}));
    // The middle of the box is {200, 230} in camera pixels, doubled to {400, 460}.
    EXPECT_EQ(calls[1].center, (Vec2{400, 460}));
    EXPECT_EQ(calls[1].size, (Vec2{400, 120}));
    EXPECT_EQ(calls[2].label, "Play");
    // For text the recorded y is the top of the line: the box centre at 460 less half of the
    // 40-pixel line is 440.
    EXPECT_EQ(calls[2].center, (Vec2{200, 440}));  // left edge, line centred in the box
    EXPECT_EQ(calls[2].size.y, 40);
}

TEST_F(UiDraw, TransparentGroupsHideTheirElements) {
    GameObject& panel = Element("panel", {0, 0}, {540, 960});
    // The group sits on the parent and the image and text on its child, so the zero alpha has to
    // carry down. The elements are then left out altogether rather than drawn transparent.
    panel.AddComponent<engine::CanvasGroup>().alpha = 0;
    GameObject& inner = engine_.scene().CreateObject("inner", &panel);
    inner.AddComponent<engine::RectTransform>();
    inner.AddComponent<engine::Image>().sprite = "button";
    inner.AddComponent<engine::Text>().SetText("hidden");
    EXPECT_TRUE(UiCalls().empty());
}

TEST_F(UiDraw, WrappedLabelsBreakToTheirWidthAsAVerticallyCentredBlock) {
    // 400 output pixels wide; the null renderer's letters are half the
    // 40-pixel height wide, so 20 letters fit a line.
    auto& label = Element("message", {100, 200}, {300, 300}).AddComponent<engine::Text>();
    label.SetText("Your snake seems to be tired today");
    label.fontSize = 40;
    label.wrap = true;

    const auto calls = UiCalls();
    ASSERT_EQ(calls.size(), 2u);
    // This line has 19 letters, and adding " be" would make 22, over the 20 that fit.
    EXPECT_EQ(calls[0].label, "Your snake seems to");
    EXPECT_EQ(calls[1].label, "be tired today");
    // Box 400..600 tall; two lines of 40 at a 48 pitch make an 88-pixel block.
    EXPECT_EQ(calls[0].center, (Vec2{400, 456}));
    EXPECT_EQ(calls[1].center, (Vec2{400, 504}));

    // Unwrapped, the 34 letters need 680 pixels, more than the 400 of the box, and still go out as
    // one call.
    label.wrap = false;
    const auto unwrapped = UiCalls();
    ASSERT_EQ(unwrapped.size(), 1u);
    EXPECT_EQ(unwrapped[0].label, label.text());
}

TEST_F(UiDraw, AMaskClipsOnlyWhatReachesOverItsEdgeAndDropsWhatLiesOutside) {
    GameObject& viewport = Element("viewport", {100, 100}, {300, 300});
    viewport.AddComponent<engine::RectMask>();
    const auto child = [&](const char* name, float top) {
        GameObject& object = engine_.scene().CreateObject(name, &viewport);
        auto& rect = object.AddComponent<engine::RectTransform>();
        // Anchored to both sides with no extra width, the child is as wide as the viewport: 200
        // camera pixels, 400 on the output. Its top is measured down from the viewport's top edge.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.pivot = {0.5f, 1};
        rect.anchoredPosition = {0, -top * 2};
        rect.sizeDelta = {0, 100};  // 50 camera pixels
        object.AddComponent<engine::Image>().sprite = "button";
    };
    child("inside", 20);
    child("across", 180);  // 280..330: over the bottom edge
    // Lies at 360..410, wholly below the viewport's bottom at 300, so it gives no call.
    child("outside", 260);

    const auto calls = UiCalls();
    ASSERT_EQ(calls.size(), 2u);
    // The first child spans 120..170 inside the viewport's 100..300 and is drawn without a clip.
    EXPECT_FALSE(calls[0].clip);
    ASSERT_TRUE(calls[1].clip);
    EXPECT_EQ(*calls[1].clip, (engine::PixelRect{200, 200, 400, 400}));  // output pixels
    EXPECT_EQ(calls[1].size, (Vec2{400, 100}));  // drawn whole, cut by the clip
}

}  // namespace
