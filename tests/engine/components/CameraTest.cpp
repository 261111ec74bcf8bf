/*
 * Checks the mapping between screen pixels, whose y grows downwards, and world units, whose y
 * grows upwards, for an orthographic camera. The fixture places one tagged camera off the origin
 * so that a mapping ignoring position would fail. Further tests cover rejected sizes and how the
 * engine picks its main camera.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

class ComponentsCamera : public ::testing::Test {
  protected:
    // The object is tagged and placed before the camera is added. Its z of -10 must not leak into
    // converted points, which lie on the plane z = 0.
    ComponentsCamera() {
        auto& object = e.scene().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({2, 3, -10});
        camera = &object.AddComponent<Camera>();
    }

    engine::Engine e;
    Camera* camera = nullptr;
};

TEST_F(ComponentsCamera, DefaultsToAPortraitScreen) {
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_EQ(camera->pixelHeight(), 960);
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
    EXPECT_EQ(e.mainCamera(), camera);
}

TEST_F(ComponentsCamera, ScreenCornersMapToTheViewEdgesWithYFlipped) {
    // Size 5: the view is 10 units high and 5.625 wide, centred on (2, 3).
    struct Case {
        Vec2 pixels;
        Vec3 world;
    };
    // Half the height is 5 and half the width 5 * 540 / 960 = 2.8125, so the left edge is 2 -
    // 2.8125 = -0.8125 and the top is 3 + 5 = 8. Pixel row 576 lies 96 below the centre, which is
    // one world unit.
    const Case cases[] = {
        {{270, 480}, {2, 3, 0}},         // centre
        {{0, 0}, {-0.8125f, 8, 0}},      // top-left
        {{540, 960}, {4.8125f, -2, 0}},  // bottom-right
        {{270, 576}, {2, 2, 0}},         // lower on screen is lower in the world
    };
    for (const Case& c : cases) {
        const Vec3 world = camera->ScreenToWorldPoint(c.pixels);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f) << c.pixels.x << "," << c.pixels.y;
        EXPECT_NEAR(world.y, c.world.y, 1e-4f) << c.pixels.x << "," << c.pixels.y;
        EXPECT_EQ(world.z, 0);
        const Vec2 back = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(back.x, c.pixels.x, 1e-2f);
        EXPECT_NEAR(back.y, c.pixels.y, 1e-2f);
    }
}

TEST_F(ComponentsCamera, RoundTripsFollowSizeScreenAndPosition) {
    camera->SetOrthographicSize(3.25f);
    camera->SetPixelSize(1080, 1920);
    camera->transform().SetPosition({-6.5f, 0, -10});
    // The last point lies outside the screen: conversion must extend past the edges and not clamp
    // to them.
    for (Vec2 pixels : {Vec2{0, 0}, Vec2{1079, 1}, Vec2{333.5f, 1500}, Vec2{-40, 2000}}) {
        const Vec2 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(pixels));
        EXPECT_NEAR(back.x, pixels.x, 1e-2f);
        EXPECT_NEAR(back.y, pixels.y, 1e-2f);
    }
    EXPECT_NEAR(camera->ScreenToWorldPoint({0, 0}).y, 3.25f, 1e-5f);
    // The left edge is the camera's x minus half the width, 3.25 * 0.5625 = 1.828125, giving
    // -8.328125.
    EXPECT_NEAR(camera->ScreenToWorldPoint({0, 0}).x, -6.5f - 3.25f * 0.5625f, 1e-5f);
}

TEST_F(ComponentsCamera, RejectsSizesThatWouldDivideByZero) {
    engine::LogCapture log;
    camera->SetOrthographicSize(0);
    // NaN needs its own attention, since a check for values at or below zero is false for it.
    camera->SetOrthographicSize(std::nanf(""));
    camera->SetPixelSize(0, 960);
    // Each rejected call keeps both old dimensions, even if one of the new ones is usable, and
    // logs one line.
    camera->SetPixelSize(540, -1);
    EXPECT_EQ(camera->orthographicSize(), 5);
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_EQ(camera->pixelHeight(), 960);
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.ContainsError("Camera: pixel size must be positive, got 0x960"));
}

TEST_F(ComponentsCamera, MainCameraIsTheFirstActiveTaggedOne) {
    auto& other = e.scene().CreateObject("Other");
    other.AddComponent<Camera>();
    EXPECT_EQ(e.mainCamera(), camera);
    // Callers have to expect null here: with the tagged camera inactive there is no main camera,
    // although another camera is active.
    camera->gameObject().SetActive(false);
    EXPECT_EQ(e.mainCamera(), nullptr);  // an untagged camera never stands in
}

}  // namespace
