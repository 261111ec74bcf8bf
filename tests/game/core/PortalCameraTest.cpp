/*
 * Checks the camera that follows the snake head, the camera of the scrolling map, and the helper
 * that measures a view. The follow tests set the number of sections, run a frame so the controller
 * works out its bounds, then move the head or a finger and read the camera's x. While the board
 * runs the head leads the camera; while it is paused a drag does, and only on a board wider than
 * one section.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/CameraController.h"
#include "game/core/CameraHelper.h"
#include "game/core/CameraMovement.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "support/Frames.h"
#include "support/MainCamera.h"
#include "support/Tolerance.h"

namespace taptail {
namespace {

using testing::kFrame;
using testing::kTolerance;

// A level camera at the origin, the level state and a bare object standing
// for the snake head, moved by hand.
class PortalCameraTest : public ::testing::Test {
  protected:
    PortalCameraTest() {
        common_ = &engine_.scene().CreateObject("Level").AddComponent<Common>();
        head_ = &engine_.scene().CreateObject(Settings::SnakeHead);
        camera_ = &testing::AddMainCamera(engine_);
        controller_ = &camera_->gameObject().AddComponent<CameraController>();
        // The head is handed over before the first frame, so the controller has something to
        // follow from its first update.
        controller_->snakeHead = head_;
    }

    // The section count must be in place before the frame runs, as the bounds are derived from it.
    void Begin(int sections) {
        controller_->numMap = sections;
        engine_.Tick(kFrame);
    }
    void Frames(int count) { engine_.RunFrames(count, kFrame); }
    void PutHeadAt(float x) { head_->transform().SetPosition({x, 0, 0}); }
    float CameraX() const { return controller_->transform().position().x; }
    void SetCameraX(float x) { controller_->transform().SetPosition({x, 0, 0}); }
    // A finger going down, then moving sideways by the pixels, one step a frame.
    void Drag(float pixelsPerFrame, int frames) {
        engine::Vec2 at{270, 480};
        engine_.input().InjectTouch(0, engine::TouchPhase::Began, at);
        engine_.Tick(kFrame);
        for (int i = 0; i < frames; ++i) {
            at.x += pixelsPerFrame;
            engine_.input().InjectTouch(0, engine::TouchPhase::Moved, at);
            engine_.Tick(kFrame);
        }
        engine_.input().InjectTouch(0, engine::TouchPhase::Ended, at);
        engine_.Tick(kFrame);
    }

    engine::Engine engine_;
    Common* common_ = nullptr;
    engine::GameObject* head_ = nullptr;
    engine::Camera* camera_ = nullptr;
    CameraController* controller_ = nullptr;
};

TEST_F(PortalCameraTest, TheBoundsSpanTheSections) {
    struct Case {
        int sections;
        float left, right;
    };
    for (const Case& c : {Case{1, -0.5f, 1.5f}, Case{3, -0.5f, 14.5f}}) {
        SCOPED_TRACE(c.sections);
        auto& controller = engine_.scene().CreateObject("Camera").AddComponent<CameraController>();
        controller.numMap = c.sections;
        engine_.Tick(kFrame);
        EXPECT_FLOAT_EQ(controller.leftBound, c.left);
        EXPECT_FLOAT_EQ(controller.rightBound, c.right);
    }
}

TEST_F(PortalCameraTest, ABoardOfNoSectionsCountsAsOne) {
    // Must exist before the frame runs, or the message about the corrected count would be missed.
    engine::LogCapture log;
    Begin(0);
    EXPECT_EQ(controller_->numMap, 1);
    EXPECT_FLOAT_EQ(controller_->rightBound, 1.5f);
    EXPECT_FALSE(log.Lines().empty());
}

// The dead zone reaches 1.5 units to each side, and its edges belong to it. The comparison with 0
// is exact because the camera must not move at all.
TEST_F(PortalCameraTest, AHeadWithinTheDeadZoneLeavesTheCameraWhereItIs) {
    Begin(3);
    for (float x : {1.5f, -1.5f, 0.7f}) {
        PutHeadAt(x);
        Frames(30);
        EXPECT_EQ(CameraX(), 0) << "head at " << x;
    }
}

// The camera trails the head by the dead zone, so a head at 4 draws it to 2.5. Heads at 30 and -30
// would draw it to 28.5 and -28.5, far outside the bounds, and it stops at 14.5 and -0.5 instead.
TEST_F(PortalCameraTest, TheCameraEasesAfterTheHeadAndStopsAtTheBounds) {
    Begin(3);
    PutHeadAt(4);
    Frames(1);
    // One frame covers 8 x dt of the way to head x - 1.5.
    EXPECT_NEAR(CameraX(), 2.5f * 8 * kFrame, kTolerance);
    // Each frame covers a share of what is left, so the camera only approaches its target, and
    // enough frames must pass to come within the tolerance.
    Frames(120);
    EXPECT_NEAR(CameraX(), 2.5f, 1e-3f);

    PutHeadAt(30);
    Frames(240);
    EXPECT_NEAR(CameraX(), controller_->rightBound, 1e-3f);
    PutHeadAt(-30);
    Frames(240);
    EXPECT_NEAR(CameraX(), controller_->leftBound, 1e-3f);
}

TEST_F(PortalCameraTest, APausedPlayerDragsTheViewOnWideBoardsOnly) {
    struct Case {
        const char* name;
        int sections;
        bool gateTurning;
        bool moves;
    };
    const Case cases[] = {
        {"wide board", 3, false, true},
        {"one screen", 1, false, false},
        {"gate turning", 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(c.sections);
        // A place inside the bounds of both board widths, so clamping alone can't move the camera
        // and the unmoved cases can be compared exactly.
        SetCameraX(1);
        common_->isGamePause = true;
        common_->isGateTurning = c.gateTurning;
        PutHeadAt(20);  // ignored while paused
        Drag(-20, 10);  // finger to the left: the view goes right
        if (c.moves)
            EXPECT_GT(CameraX(), 1);
        else
            EXPECT_EQ(CameraX(), 1);
        // The next case begins with a frame on a running board, so the pause flags are cleared and
        // the head comes back from 20 first.
        common_->isGamePause = common_->isGateTurning = false;
        PutHeadAt(0);
    }
}

TEST_F(PortalCameraTest, ADragFollowsTheFingerInWorldUnits) {
    Begin(3);
    SetCameraX(5);
    common_->isGamePause = true;
    // 960 pixels are the view's 4.8 units: 20 pixels one way are 0.1 units.
    Drag(20, 1);
    // The camera goes against the finger, and the 0.1 units are scaled by 5 and by the frame time.
    // The single step leaves exactly one move to measure.
    EXPECT_NEAR(CameraX(), 5 - 0.1f * 5 * kFrame, kTolerance);
}

// An anchored y of 4150 is the zero level. Scrolling down by 1000 to 3150 raises the camera by
// 9.676647, while x and z keep the values they were given.
TEST_F(PortalCameraTest, TheMapCameraStandsLevelWithTheScrolledList) {
    auto& movement = engine_.scene().CreateObject("Map Camera").AddComponent<CameraMovement>();
    movement.transform().SetPosition({3, 7, -10});
    float anchoredY = 4150;
    // Captures the variable by reference, so the second call reads the new scroll position without
    // setting the container again.
    movement.container = [&anchoredY] { return anchoredY; };
    movement.CameraPosUpdate();
    EXPECT_NEAR(movement.transform().position().y, 0, kTolerance);
    anchoredY = 3150;
    movement.CameraPosUpdate();
    EXPECT_NEAR(movement.transform().position().y, 9.676647f, kTolerance);
    EXPECT_EQ(movement.transform().position().x, 3);
    EXPECT_EQ(movement.transform().position().z, -10);
}

// No container is set, so the update has nothing to read: it logs an error and leaves the camera
// at the origin.
TEST_F(PortalCameraTest, AMapCameraWithoutItsListSaysSoAndStays) {
    auto& movement = engine_.scene().CreateObject("Map Camera").AddComponent<CameraMovement>();
    engine::LogCapture log;
    movement.CameraPosUpdate();
    EXPECT_TRUE(log.ContainsError("CameraMovement has no container to follow"));
    EXPECT_EQ(movement.transform().position(), engine::Vec3{});
}

TEST_F(PortalCameraTest, TheHelperMeasuresTheViewAndCoversItWithAQuad) {
    camera_->SetPixelSize(540, 960);
    // Half the view's width: the half height of 2.4 times the aspect ratio, which gives 1.35.
    // GetOrthographicWidth returns this half, while GetWidth and GetHeight return full sizes, 2.7
    // and 4.8.
    const float w = 2.4f * 540 / 960;
    EXPECT_FLOAT_EQ(CameraHelper::GetOrthographicWidth(*camera_), w);
    EXPECT_FLOAT_EQ(CameraHelper::GetWidth(*camera_), 2 * w);
    EXPECT_FLOAT_EQ(CameraHelper::GetHeight(*camera_), 4.8f);
    EXPECT_EQ(CameraHelper::GetSize(*camera_), (engine::Vec2{2 * w, 4.8f}));

    const Mesh mesh = CameraHelper::GetMesh(*camera_);
    const std::vector<engine::Vec3> corners{{-w, -2.4f}, {-w, 2.4f}, {w, -2.4f}, {w, 2.4f}};
    const std::vector<engine::Vec2> uv{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    EXPECT_EQ(mesh.vertices, corners);
    EXPECT_EQ(mesh.uv, uv);
    // The corners run bottom left, top left, bottom right, top right. Both triangles go round
    // clockwise and share the diagonal between corners 1 and 2, so they face the same way.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 3, 2, 1}));
}

}  // namespace
}  // namespace taptail
