/*
 * Checks the UI side of the helpers: alpha on sprites, images and texts, placing UI prefabs,
 * resetting button scales, switching a canvas's hits on and off, and the scrolling background.
 * Each test that needs a scene builds a small tree in its own engine, calls a static helper or
 * runs frames, and reads the components back. The background's offset is tested first as a plain
 * function of time and speed, then through a component that writes it to a shared material.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/util/BackgroundScroller.h"
#include "game/util/CanvasHelper.h"
#include "game/util/IgnoreRaycast.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

using engine::GameObject;
using engine::Vec2;

// Each object changes only one component: its sprite renderer if it has one, else its image, else
// its text. The three objects cover the three cases, and the components passed over keep their
// alpha of 1.
TEST(UiSceneObjectHelper, SetAlphaTakesTheFirstOfSpriteImageAndText) {
    engine::Engine e;
    GameObject& all = e.scene().CreateObject("all");
    auto& sprite = all.AddComponent<engine::SpriteRenderer>();
    auto& shadowedImage = all.AddComponent<engine::Image>();
    auto& shadowedText = all.AddComponent<engine::Text>();
    GameObject& imageAndText = e.scene().CreateObject("imageAndText", &all);
    auto& image = imageAndText.AddComponent<engine::Image>();
    auto& textUnderImage = imageAndText.AddComponent<engine::Text>();
    GameObject& textOnly = e.scene().CreateObject("textOnly", &all);
    auto& text = textOnly.AddComponent<engine::Text>();

    SceneObjectHelper::SetAlpha(all, 0.4f, true);
    EXPECT_EQ(sprite.color.a, 0.4f);
    EXPECT_EQ(shadowedImage.color.a, 1.0f);
    EXPECT_EQ(shadowedText.color.a, 1.0f);
    EXPECT_EQ(image.color.a, 0.4f);
    EXPECT_EQ(textUnderImage.color.a, 1.0f);
    EXPECT_EQ(text.color.a, 0.4f);
}

TEST(UiSceneObjectHelper, CreateUiPlacesTheRectangleAndSetTextWritesTheLabel) {
    engine::Engine e;
    GameObject& parent = e.scene().CreateObject("parent");
    parent.transform().SetLocalScale({3, 3, 3});
    const engine::Prefab row{"row", [](GameObject& root) {
                                 root.transform().SetLocalScale({2, 2, 2});
                                 auto& rect = root.AddComponent<engine::RectTransform>();
                                 rect.anchoredPosition = {40, 50};
                                 rect.sizeDelta = {300, 80};
                                 root.AddComponent<engine::Text>();
                             }};
    // A given position replaces the prefab's (40, 50), and without a reset the size of 300 x 80
    // stays. The local scale becomes the default although the prefab set 2; the parent's 3 does
    // not enter into it, as a local scale is relative to the parent.
    GameObject& placed = SceneObjectHelper::CreateUI(row, &parent, Vec2{10, -20}, false);
    EXPECT_EQ(placed.parent(), &parent);
    EXPECT_EQ(placed.transform().localScale(), SceneObjectHelper::defaultScale);
    EXPECT_EQ(placed.GetComponent<engine::RectTransform>()->anchoredPosition, (Vec2{10, -20}));
    EXPECT_EQ(placed.GetComponent<engine::RectTransform>()->sizeDelta, (Vec2{300, 80}));

    // With a reset and no position, both the prefab's position and its size go to zero.
    GameObject& reset = SceneObjectHelper::CreateUI(row, &parent, std::nullopt, true);
    EXPECT_EQ(reset.GetComponent<engine::RectTransform>()->anchoredPosition, Vec2{});
    EXPECT_EQ(reset.GetComponent<engine::RectTransform>()->sizeDelta, Vec2{});

    SceneObjectHelper::SetText(reset, "x3");
    SceneObjectHelper::SetText(parent, "ignored");  // no label: nothing happens
    EXPECT_EQ(reset.GetComponent<engine::Text>()->text(), "x3");
}

TEST(UiSceneObjectHelper, ResetButtonScaleTouchesButtonsOnly) {
    engine::Engine e;
    GameObject& panel = e.scene().CreateObject("panel");
    GameObject& button = e.scene().CreateObject("button", &panel);
    button.AddComponent<engine::Button>();
    GameObject& deep = e.scene().CreateObject("deep", &panel);
    GameObject& deepButton = e.scene().CreateObject("deepButton", &deep);
    deepButton.AddComponent<engine::Button>();
    // All four start at 1.2, so any object the helper touches shows up as a changed scale.
    for (GameObject* o : {&panel, &button, &deep, &deepButton})
        o->transform().SetLocalScale({1.2f, 1.2f, 1});

    SceneObjectHelper::ResetButtonScale(button, false);
    EXPECT_EQ(button.transform().localScale(), SceneObjectHelper::defaultScale);
    EXPECT_EQ(deepButton.transform().localScale().x, 1.2f);
    // The walk starts at panel and passes through deep to reach deepButton. Neither panel nor deep
    // is a button, so both keep 1.2.
    SceneObjectHelper::ResetButtonScale(panel, true);
    EXPECT_EQ(deepButton.transform().localScale(), SceneObjectHelper::defaultScale);
    EXPECT_EQ(panel.transform().localScale().x, 1.2f);
    EXPECT_EQ(deep.transform().localScale().x, 1.2f);
}

TEST(UiCanvasHelper, SwitchingInteractableStopsAndRestoresHits) {
    engine::Engine e;
    auto& events = e.scene().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    GameObject& canvasObject = e.scene().CreateObject("Popup");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    GameObject& panel = e.scene().CreateObject("Panel", &canvasObject);
    GameObject& close = e.scene().CreateObject("Close", &panel);
    close.AddComponent<engine::RectTransform>();
    close.AddComponent<engine::Image>();
    // Close keeps its default rectangle; the first raycast shows that it covers this point, which
    // the later empty result depends on.
    const Vec2 centre{270, 480};

    CanvasHelper::SetInteractable(canvas, false);  // no switch yet: nothing changes
    EXPECT_EQ(events.RaycastAll(centre).size(), 1u);
    // IgnoreRaycast on the canvas object is what SetInteractable switches. It acts on the whole
    // canvas: Close, two levels down, stops being hit.
    canvasObject.AddComponent<IgnoreRaycast>();
    CanvasHelper::SetInteractable(canvas, false);
    EXPECT_TRUE(events.RaycastAll(centre).empty());
    CanvasHelper::SetInteractable(canvas, true);
    EXPECT_EQ(events.RaycastAll(centre).size(), 1u);
    EXPECT_EQ(CanvasHelper::FindInChildren(canvas, "Close"), &close.transform());
    // The canvas's own object is not one of its children, so its name is not found.
    EXPECT_EQ(CanvasHelper::FindInChildren(canvas, "Popup"), nullptr);
}

TEST(UiBackgroundScroller, OffsetWrapsIntoTheUnitSquare) {
    struct Case {
        double seconds;
        float speed;
        Vec2 expected;
    };
    // Across, the offset is seconds * speed; up, it is a tenth of that; both keep only the part
    // within 0..1. For 5 s at 0.3 that is 1.5, wrapped to 0.5, and 0.15. For 1 s at -0.25 it is
    // -0.25 and -0.025, which wrap to 0.75 and 0.975.
    const Case cases[] = {
        {0, 0.5f, {0, 0}},
        {1, 0.25f, {0.25f, 0.025f}},
        {5, 0.3f, {0.5f, 0.15f}},
        {40, 0.25f, {0, 0}},           // exactly ten turns across, one up
        {1, -0.25f, {0.75f, 0.975f}},  // backwards wraps from the top
    };
    for (const Case& c : cases) {
        const Vec2 offset = BackgroundScroller::OffsetAt(c.seconds, c.speed);
        EXPECT_NEAR(offset.x, c.expected.x, 1e-5) << c.seconds << " s at " << c.speed;
        EXPECT_NEAR(offset.y, c.expected.y, 1e-5) << c.seconds << " s at " << c.speed;
        // The tolerance above would accept a tiny negative value where 0 is expected. These bounds
        // do not: 0 is allowed and 1 is not.
        EXPECT_GE(offset.x, 0);
        EXPECT_LT(offset.x, 1);
    }
}

TEST(UiBackgroundScroller, ScrollsTheSharedMaterialAndRestoresItWhenDisabled) {
    engine::Engine e;
    auto material = std::make_shared<engine::Material>();
    material->mainTextureOffset = {0.1f, 0.2f};
    GameObject& back = e.scene().CreateObject("Background");
    back.AddComponent<engine::MeshRenderer>().sharedMaterial = material;
    auto& scroller = back.AddComponent<BackgroundScroller>();
    scroller.scrollSpeed = 0.5f;
    e.RunFrames(60, 1.0 / 60);
    // The engine's own time is used because 60 steps of 1/60 need not add up to exactly 1. The
    // offset is then about 0.5. It replaces the starting 0.1 and is not added to it, which would
    // give 0.6.
    const double t = e.time().time;
    EXPECT_NEAR(material->mainTextureOffset.x, BackgroundScroller::OffsetAt(t, 0.5f).x, 1e-5);
    EXPECT_GT(material->mainTextureOffset.x, 0.4f);

    // The material is shared and outlives the scrolling, so disabling has to put back the offset
    // it had before, or the shift would stay for everyone who uses it.
    scroller.SetEnabled(false);
    EXPECT_EQ(material->mainTextureOffset, (Vec2{0.1f, 0.2f}));
}

TEST(UiBackgroundScroller, WithoutAMaterialSaysSoAndDoesNothing) {
    engine::Engine e;
    // Capturing starts before the component exists, so the error is caught whether it is logged on
    // creation or in the first frame.
    engine::LogCapture log;
    e.scene().CreateObject("Background").AddComponent<BackgroundScroller>();
    e.RunFrames(3, 1.0 / 60);
    EXPECT_TRUE(log.ContainsError(
        "BackgroundScroller on Background: no mesh renderer with a material to scroll"));
}

}  // namespace
}  // namespace taptail
