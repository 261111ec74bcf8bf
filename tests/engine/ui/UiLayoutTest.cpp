/*
 * Checks the rectangles that anchors, pivots, offsets and scales produce on screens of different
 * shapes. A canvas turns reference units into pixels by a scale factor taken from the camera's
 * pixel size, and each element is placed within its parent's rectangle. ScreenRect gives the
 * result in pixels with y pointing down, while the layout values have y pointing up. Rectangles
 * follow changes to the camera, canvas or parent at once, so no frame is run here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::UiRect;
using engine::Vec2;

// The tolerance of a hundredth of a pixel leaves room for expected values rounded to three
// decimals.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-2);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-2);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-2);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-2);
}

struct Preset {
    const char* name;
    // sizeDelta is added to the span between the anchors. With equal anchors it is the size
    // itself; with anchors 0 and 1 a width of -100 takes 50 units off each side, or 25 pixels at
    // 0.5.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UiRect onPhone;  // 540 x 960, the reference shape
    UiRect onWide;   // 600 x 960, wider than the reference
};

// Screen rectangles worked out by hand from the reference canvas (1080 x 1920,
// y up) at 0.5 and 600/1080 pixels per unit (the width is matched).
const Preset kPresets[] = {
    {"centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {{220, 455}, {320, 505}},
     {{244.444f, 452.222f}, {355.556f, 507.778f}}},
    {"top-left",
     {0, 1},
     {0, 1},
     {0, 1},
     {30, -30},
     {320, 100},
     {{15, 15}, {175, 65}},
     {{16.667f, 16.667f}, {194.444f, 72.222f}}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-100, -200},
     {{25, 50}, {515, 910}},
     {{27.778f, 55.556f}, {572.222f, 904.444f}}},
    {"bottom-right",
     {1, 0},
     {1, 0},
     {1, 0},
     {-10, 20},
     {100, 100},
     {{485, 900}, {535, 950}},
     {{538.889f, 893.333f}, {594.444f, 948.889f}}},
};

// Sets up a camera and a canvas that matches the width by default. Both pointers refer to
// components owned by the scene.
class UiLayout : public ::testing::Test {
  protected:
    UiLayout() {
        GameObject& cameraObject = engine_.scene().CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera_ = &cameraObject.AddComponent<engine::Camera>();
        canvas_ = &engine_.scene().CreateObject("Canvas").AddComponent<engine::Canvas>();
    }

    RectTransform& Element(GameObject& parent, const Preset& preset) {
        auto& rect =
            engine_.scene().CreateObject(preset.name, &parent).AddComponent<RectTransform>();
        rect.SetAnchors(preset.anchorMin, preset.anchorMax);
        rect.pivot = preset.pivot;
        rect.anchoredPosition = preset.anchoredPosition;
        rect.sizeDelta = preset.sizeDelta;
        return rect;
    }

    engine::Engine engine_;
    engine::Camera* camera_;
    engine::Canvas* canvas_;
};

// Elements from earlier rounds stay on the canvas, which does no harm because each is placed by
// the canvas rectangle and not by its siblings.
TEST_F(UiLayout, AnchorPresetsOnTwoScreens) {
    for (const Preset& preset : kPresets) {
        SCOPED_TRACE(preset.name);
        RectTransform& rect = Element(canvas_->gameObject(), preset);
        camera_->SetPixelSize(540, 960);
        ExpectRect(rect.ScreenRect(), preset.onPhone);
        camera_->SetPixelSize(600, 960);
        ExpectRect(rect.ScreenRect(), preset.onWide);
    }
}

// On 600 x 960 the width alone gives 0.5556 and the height alone 0.5. The blend is a geometric
// mean, about 0.52705; a plain average would be 0.52778 and fail the tolerance.
TEST_F(UiLayout, ScaleMatchesWidthHeightOrABlend) {
    const Vec2 reference = engine::Canvas::kReferenceResolution;
    EXPECT_FLOAT_EQ(engine::Canvas::ScaleFactor({540, 960}, reference, 0), 0.5f);
    EXPECT_FLOAT_EQ(engine::Canvas::ScaleFactor({540, 960}, reference, 1), 0.5f);
    EXPECT_FLOAT_EQ(engine::Canvas::ScaleFactor({600, 960}, reference, 0), 600.0f / 1080);
    EXPECT_FLOAT_EQ(engine::Canvas::ScaleFactor({600, 960}, reference, 1), 0.5f);
    EXPECT_NEAR(engine::Canvas::ScaleFactor({600, 960}, reference, 0.5f),
                std::sqrt(600.0f / 1080 * 0.5f), 1e-6);
    // A degenerate screen never divides by zero.
    EXPECT_FLOAT_EQ(engine::Canvas::ScaleFactor({0, 960}, reference, 0), 1);

    // Matching the height on the wide screen: the centre preset keeps its
    // phone size and moves to the wider screen's middle.
    canvas_->matchWidthOrHeight = 1;
    camera_->SetPixelSize(600, 960);
    ExpectRect(Element(canvas_->gameObject(), kPresets[0]).ScreenRect(), {{250, 455}, {350, 505}});
}

TEST_F(UiLayout, ChildrenFollowTheParentsRectangleAndScaleAboutItsPivot) {
    const Preset box{"box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}, {}, {}};
    const Preset corner{"corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}, {}, {}};
    RectTransform& parent = Element(canvas_->gameObject(), box);
    // A plain object in between is passed over.
    GameObject& plain = engine_.scene().CreateObject("plain", &parent.gameObject());
    RectTransform& child = Element(plain, corner);
    // The parent's 200 units are 100 pixels around (270, 480), so its top-right corner is (320,
    // 430). The child hangs 25 pixels to the left and down from there.
    ExpectRect(child.ScreenRect(), {{295, 430}, {320, 455}});

    // Doubling about the central pivot moves the parent's corner to (370, 380), and the child
    // keeps to it at twice its size.
    parent.gameObject().transform().SetLocalScale({2, 2, 1});
    ExpectRect(parent.ScreenRect(), {{170, 380}, {370, 580}});
    ExpectRect(child.ScreenRect(), {{320, 380}, {370, 430}});
    EXPECT_FLOAT_EQ(child.ScreenScale(), 1.0f);  // 0.5 pixels per unit, twice
}

// With neither canvas nor camera the element matches the centred phone preset, so the fallback is
// 540 x 960 at 0.5 pixels per unit. It also pins the default anchors and pivot to the centre.
TEST(UiLayoutWithoutCanvas, AnElementIsLaidOutOnTheWholeDefaultScreen) {
    engine::Engine e;
    auto& rect = e.scene().CreateObject("loose").AddComponent<RectTransform>();
    rect.sizeDelta = {200, 100};
    ExpectRect(rect.ScreenRect(), kPresets[0].onPhone);
}

}  // namespace
