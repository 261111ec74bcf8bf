/*
 * Checks a button that lives in the world instead of on a UI canvas: it finds presses by mapping
 * touch or mouse positions through the main camera onto its collider. The fixture builds a camera
 * and a button from a prefab, injects input and runs frames so that the button sees it. A press
 * counts only if it starts and ends inside while the button is interactable, and the sprite shows
 * the state as normal, pressed or off. The gesture table runs the same steps for touch and mouse.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/util/NonCanvasButton.h"

namespace taptail {
namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vec2;

// The default camera shows 96 pixels per world unit, centred on the origin;
// the button's 1 x 1 area sits there.
constexpr Vec2 kInside{270, 480};
// Off the centre by 30 / 96 = 0.31 and 20 / 96 = 0.21 units, within the half unit that the area
// reaches.
constexpr Vec2 kAlsoInside{300, 500};
// 380 pixels from the centre, almost 4 units, so far outside the area.
constexpr Vec2 kOutside{270, 100};

enum class Device { Touch, Mouse };

struct Gesture {
    const char* name;
    Device device;
    Vec2 down;
    Vec2 up;
    // Used for touches only; the mouse path in Up ignores it.
    TouchPhase end;
    int presses;
};

// GoogleTest finds this overload by the argument's namespace, so it has to stay next to Gesture.
// Failure messages then show the gesture's name instead of its raw bytes.
void PrintTo(const Gesture& gesture, std::ostream* out) {
    *out << gesture.name;
}

class UtilNonCanvasButton : public ::testing::TestWithParam<Gesture> {
  protected:
    void SetUp() override {
        GameObject& cameraObject = engine.scene().CreateObject("Main Camera");
        // The button looks for the main camera by this tag.
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<engine::Camera>();

        const engine::Prefab levelButton{"Level1", [](GameObject& root) {
                                             root.AddComponent<engine::SpriteRenderer>().sprite =
                                                 "normal";
                                             root.AddComponent<engine::BoxCollider2D>();
                                             auto& b = root.AddComponent<NonCanvasButton>();
                                             b.highlightSprite = "pressed";
                                             b.disableSprite = "off";
                                         }};
        button = engine.scene().Instantiate(levelButton).GetComponent<NonCanvasButton>();
        button->onButtonPress.AddListener([this] { ++presses; });
        // Gives the new button its first frame, after which it shows its disabled sprite.
        engine.Tick(0.02);
    }

    std::string Look() const { return button->sprite->sprite; }

    // Injected input reaches the button during the following Tick, so each step ends with one.
    void Down(Device device, Vec2 at) {
        if (device == Device::Touch)
            engine.input().InjectTouch(0, TouchPhase::Began, at);
        else
            engine.input().InjectMouseButton(0, true, at);
        engine.Tick(0.02);
    }

    void Up(Device device, Vec2 at, TouchPhase end = TouchPhase::Ended) {
        if (device == Device::Touch) {
            // The pointer is first moved and given a frame of its own, so the button sees the drag
            // before the release instead of a jump and a release in one frame.
            engine.input().InjectTouch(0, TouchPhase::Moved, at);
            engine.Tick(0.02);
            engine.input().InjectTouch(0, end, at);
        } else {
            engine.input().InjectMouseMove(at);
            engine.Tick(0.02);
            engine.input().InjectMouseButton(0, false, at);
        }
        engine.Tick(0.02);
    }

    engine::Engine engine;
    NonCanvasButton* button = nullptr;
    int presses = 0;
};

TEST_P(UtilNonCanvasButton, GestureRaisesPressOnlyWhenBegunAndEndedInside) {
    const Gesture& g = GetParam();
    EXPECT_EQ(Look(), "off");  // starts disabled
    button->SetInteractable(true);
    EXPECT_EQ(Look(), "normal");

    // The last two checks hold for each gesture, pressed or not: the button must drop its
    // highlight and its touched state when the pointer goes up.
    Down(g.device, g.down);
    Up(g.device, g.up, g.end);
    EXPECT_EQ(presses, g.presses);
    EXPECT_EQ(Look(), "normal");
    EXPECT_FALSE(button->isTouchedIn);
}

// The names from the table become part of the test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Gestures, UtilNonCanvasButton,
    ::testing::Values(
        Gesture{"TouchTap", Device::Touch, kInside, kAlsoInside, TouchPhase::Ended, 1},
        Gesture{"TouchDraggedOff", Device::Touch, kInside, kOutside, TouchPhase::Ended, 0},
        Gesture{"TouchBegunOutside", Device::Touch, kOutside, kInside, TouchPhase::Ended, 0},
        Gesture{"TouchCanceled", Device::Touch, kInside, kInside, TouchPhase::Canceled, 0},
        Gesture{"MouseClick", Device::Mouse, kInside, kAlsoInside, TouchPhase::Ended, 1},
        Gesture{"MouseDraggedOff", Device::Mouse, kInside, kOutside, TouchPhase::Ended, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// This and the tests below share the parameterised fixture but have no parameter, so they must not
// call GetParam.
TEST_F(UtilNonCanvasButton, HighlightsWhilePressed) {
    button->SetInteractable(true);
    Down(Device::Touch, kInside);
    EXPECT_EQ(Look(), "pressed");
    EXPECT_TRUE(button->isTouchedIn);
}

TEST_F(UtilNonCanvasButton, DisabledButtonIgnoresReleaseOfEarlierPress) {
    button->SetInteractable(true);
    Down(Device::Touch, kInside);
    // Disabling in the middle of a press has to forget that press as well as change the sprite.
    button->SetInteractable(false);
    Up(Device::Touch, kInside);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(Look(), "off");

    // Re-enabled, the stale press must not turn a later release into a tap.
    button->SetInteractable(true);
    // This gesture begins outside and so cannot count by itself; a press would show that the
    // earlier touch was still remembered.
    Down(Device::Touch, kOutside);
    Up(Device::Touch, kInside);
    EXPECT_EQ(presses, 0);
}

TEST_F(UtilNonCanvasButton, WithoutMainCameraLogsOnceAndNeverPresses) {
    engine::LogCapture log;
    // The frame after Destroy lets the removal finish before the button is used.
    engine.scene().Destroy(*engine.scene().Find("Main Camera"));
    engine.Tick(0.02);
    button->SetInteractable(true);
    Down(Device::Touch, kInside);
    Up(Device::Touch, kInside);
    Down(Device::Touch, kInside);
    EXPECT_EQ(presses, 0);
    int errors = 0;
    // Each matching line adds 1. Three pointer steps run without a camera, yet the error may
    // appear only once.
    for (const auto& line : log.Lines())
        errors += line.text == "NonCanvasButton 'Level1' needs a bound and a main camera";
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace taptail
