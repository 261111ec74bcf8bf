/*
 * Feeds hand-built SDL events to WindowInput and checks the touches, keys and mouse state that
 * engine::Input then reports, along with the command handed back for each window event. An event
 * becomes visible only once the input has stepped to its next frame, so the tests handle events,
 * step, then look. Mouse, tap keys and real fingers all end up as touches with ids of their own.
 * Positions pass through the letterbox conversion, which has its own tests near the top.
 */
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_touch.h>

#include "engine/input/Input.h"
#include "game/app/Letterbox.h"
#include "game/app/WindowInput.h"

namespace taptail {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// The fixture gives its window and drawable this same size, so in tests that do not reshape it a
// window point and its screen point are equal.
constexpr Vec2 kScreen{540, 960};
constexpr float kTolerance = 1e-3f;

// The event starts zeroed, so fields a test leaves out read as 0. The which field is what tells a
// real mouse from SDL's mirrored touch, SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Key(bool down, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// Here x and y are fractions of the window from 0 to 1, as SDL reports fingers, while the mouse
// helpers take whole window coordinates.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// A window of the default size unless a test reshapes it; frames are
// stepped by hand as the engine would.
class PlayWindowInputTest : public ::testing::Test {
  protected:
    PlayWindowInputTest() : window_(input_) { window_.SetGeometry(kScreen, kScreen, kScreen); }

    // Queued events become the next frame's input.
    void NextFrame() {
        // The old frame is closed before the new one opens, so one-frame states such as Began and
        // Ended from the last step do not carry over into the next check.
        input_.EndFrame();
        input_.BeginFrame();
    }
    // Copies the match into touch_ and returns a pointer to that copy, so a test can read touch_
    // after its null check. Without a match touch_ keeps the touch found before, which is why
    // callers stop on null with ASSERT_NE. The next successful call overwrites the copy.
    const engine::Touch* FindTouch(int finger) {
        for (int index = 0; index < input_.touchCount(); ++index)
            if (input_.GetTouch(index).fingerId == finger) {
                touch_ = input_.GetTouch(index);
                return &touch_;
            }
        return nullptr;
    }

    // Declared before window_, since members are built in this order and window_ is constructed
    // from input_.
    engine::Input input_;
    WindowInput window_;
    engine::Touch touch_;
};

TEST(PlayLetterboxTest, WindowPointsLandOnTheScreenThroughTheBars) {
    // The wide case: a 540 by 960 screen in a 1080 by 960 window stays at scale 1 and leaves (1080
    // - 540) / 2 = 270 on each side, so x 370 becomes 100. In the wide high-DPI case the scale is
    // 2 and the bars are (1920 - 1080) / 2 = 420 pixels; point 480 is pixel 960, and (960 - 420) /
    // 2 = 270.
    struct Case {
        const char* name;
        // The window size and the point share one unit, the drawable is in pixels, and the result
        // is in units of kScreen.
        Vec2 window, drawable, point, screen;
    } cases[] = {
        {"same shape", {540, 960}, {540, 960}, {100, 200}, {100, 200}},
        {"wide: bars left and right", {1080, 960}, {1080, 960}, {370, 50}, {100, 50}},
        {"tall: bars above and below", {540, 1200}, {540, 1200}, {270, 600}, {270, 480}},
        {"twice the size", {1080, 1920}, {1080, 1920}, {1080, 1920}, {540, 960}},
        {"high-DPI: pixels twice the points", {540, 960}, {1080, 1920}, {100, 200}, {100, 200}},
        {"high-DPI and wide", {960, 960}, {1920, 1920}, {480, 480}, {270, 480}},
        {"on the left bar: pulled to the edge", {1080, 960}, {1080, 960}, {10, 300}, {0, 300}},
        {"past the bottom: pulled to the edge", {540, 1200}, {540, 1200}, {50, 1190}, {50, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh input, so the press of the case before cannot add to the touch
        // count.
        engine::Input input;
        WindowInput window(input);
        window.SetGeometry(c.window, c.drawable, kScreen);
        ExpectNear(window.ToScreen(c.point), c.screen);
        // A click goes through the same conversion.
        window.Handle(MouseButton(true, static_cast<int>(c.point.x), static_cast<int>(c.point.y)));
        input.BeginFrame();
        ASSERT_EQ(input.touchCount(), 1);
        ExpectNear(input.GetTouch(0).position, c.screen);
    }
}

TEST(PlayLetterboxTest, AnEmptyWindowDoesNotDivideByZero) {
    // A window can have no size, for which no scale can be worked out; the point then has to come
    // back unchanged.
    const Letterbox box = Letterbox::Fit(kScreen, {0, 0});
    ExpectNear(box.ToScreen({12, 34}), {12, 34});
}

TEST_F(PlayWindowInputTest, TheLeftMouseButtonIsFingerZero) {
    window_.Handle(MouseButton(true, 100, 200));
    NextFrame();
    ASSERT_NE(FindTouch(WindowInput::kMouseFinger), nullptr);
    EXPECT_EQ(touch_.phase, TouchPhase::Began);
    EXPECT_TRUE(input_.GetMouseButtonDown(0));

    window_.Handle(MouseMotion(120, 240));
    NextFrame();
    ASSERT_NE(FindTouch(WindowInput::kMouseFinger), nullptr);
    EXPECT_EQ(touch_.phase, TouchPhase::Moved);
    ExpectNear(touch_.position, {120, 240});

    window_.Handle(MouseButton(false, 130, 250));
    NextFrame();
    ASSERT_NE(FindTouch(WindowInput::kMouseFinger), nullptr);
    EXPECT_EQ(touch_.phase, TouchPhase::Ended);
    EXPECT_TRUE(input_.GetMouseButtonUp(0));
    // An ended touch is reported for exactly one frame, then it is gone.
    NextFrame();
    EXPECT_EQ(input_.touchCount(), 0);

    // Hovering without the button is no touch.
    window_.Handle(MouseMotion(10, 10));
    NextFrame();
    EXPECT_EQ(input_.touchCount(), 0);
    // The pointer position still follows the mouse when no touch does.
    ExpectNear(input_.mousePosition(), {10, 10});
}

TEST_F(PlayWindowInputTest, OtherButtonsAndMirroredTouchesAreNoTouch) {
    window_.Handle(MouseButton(true, 100, 200, SDL_BUTTON_RIGHT));
    NextFrame();
    EXPECT_EQ(input_.touchCount(), 0);
    // The engine numbers the right button 1 and the left one 0. The press is still readable as a
    // button although it makes no touch.
    EXPECT_TRUE(input_.GetMouseButtonDown(1));
    // SDL repeats a finger as a mouse click; counting both would tap twice.
    window_.Handle(MouseButton(true, 100, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    NextFrame();
    EXPECT_EQ(input_.touchCount(), 0);
    // The mirrored click must not show up as a held left button either.
    EXPECT_FALSE(input_.GetMouseButton(0));
}

TEST_F(PlayWindowInputTest, SpaceAndEnterTapTheCentreOnce) {
    // The window is twice as wide as the screen, so its middle is (540, 480) while the tap is
    // expected at (270, 480), the middle of the screen without the bars.
    window_.SetGeometry({1080, 960}, {1080, 960}, kScreen);
    window_.Handle(Key(true, SDLK_SPACE));
    NextFrame();
    ASSERT_NE(FindTouch(WindowInput::kKeyboardFinger), nullptr);
    EXPECT_EQ(touch_.phase, TouchPhase::Began);
    ExpectNear(touch_.position, {270, 480});
    EXPECT_TRUE(input_.GetKeyDown(engine::Key::Space));

    // A held key repeats, and a second tap key joins the same press.
    window_.Handle(Key(true, SDLK_SPACE, true));
    window_.Handle(Key(true, SDLK_RETURN));
    // Return is still down when Space goes up, so the shared press goes on until the last tap key
    // is released.
    window_.Handle(Key(false, SDLK_SPACE));
    NextFrame();
    ASSERT_NE(FindTouch(WindowInput::kKeyboardFinger), nullptr);
    // The phase in between is left open; what matters is that the touch neither starts a second
    // time nor ends early.
    EXPECT_NE(touch_.phase, TouchPhase::Began);
    EXPECT_NE(touch_.phase, TouchPhase::Ended);

    window_.Handle(Key(false, SDLK_RETURN));
    NextFrame();
    ASSERT_NE(FindTouch(WindowInput::kKeyboardFinger), nullptr);
    EXPECT_EQ(touch_.phase, TouchPhase::Ended);
}

TEST_F(PlayWindowInputTest, RealFingersTakeTheLowestFreeIds) {
    window_.SetGeometry({540, 960}, {1080, 1920}, kScreen);
    window_.Handle(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    window_.Handle(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.9f));
    NextFrame();
    ASSERT_EQ(input_.touchCount(), 2);
    EXPECT_EQ(input_.GetTouch(0).fingerId, WindowInput::kFirstTouchFinger);
    // The fractions apply to the window whatever the pixel density: 0.5 * 540 = 270 and 0.25 * 960
    // = 240, though the drawable is twice as large.
    ExpectNear(input_.GetTouch(0).position, {270, 240});
    // Ids follow the order in which the fingers went down, not SDL's own numbers: 9001 comes first
    // and 77 second.
    EXPECT_EQ(input_.GetTouch(1).fingerId, WindowInput::kFirstTouchFinger + 1);
    ExpectNear(input_.GetTouch(1).position, {54, 864});

    window_.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    // A finger the window never saw go down is ignored.
    window_.Handle(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    NextFrame();
    ASSERT_NE(FindTouch(WindowInput::kFirstTouchFinger), nullptr);
    EXPECT_EQ(touch_.phase, TouchPhase::Ended);
    // Steps past the frame that reports the end, so that the id is free for another finger.
    NextFrame();

    // Finger 77 is still down and holds the second id, so the newcomer has to get the first one
    // back instead of a third.
    window_.Handle(Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f));
    NextFrame();
    ASSERT_NE(FindTouch(WindowInput::kFirstTouchFinger), nullptr);
    EXPECT_EQ(touch_.phase, TouchPhase::Began);
}

TEST_F(PlayWindowInputTest, WindowKeysAndEventsBecomeCommands) {
    struct Case {
        const char* name;
        SDL_Event event;
        WindowCommand command;
    } cases[] = {
        {"F11", Key(true, SDLK_F11), WindowCommand::ToggleFullscreen},
        {"F11 held", Key(true, SDLK_F11, true), WindowCommand::None},
        {"F12", Key(true, SDLK_F12), WindowCommand::SaveScreenshot},
        {"F12 released", Key(false, SDLK_F12), WindowCommand::None},
        {"Escape", Key(true, SDLK_ESCAPE), WindowCommand::None},
        {"quit", SDL_Event{.type = SDL_QUIT}, WindowCommand::Quit},
        {"close", WindowEvent(SDL_WINDOWEVENT_CLOSE), WindowCommand::Quit},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowCommand::FocusLost},
        {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowCommand::FocusGained},
    };
    // The cases share one window with no frame stepped between them. The Escape press is therefore
    // still waiting when the loop ends, and the focus loss handled after it must not wipe it out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(window_.Handle(c.event), c.command);
    }
    NextFrame();
    // Escape is the back key the game reads.
    EXPECT_TRUE(input_.GetKeyDown(engine::Key::Escape));
}

TEST_F(PlayWindowInputTest, LosingFocusCancelsWhatIsHeld) {
    window_.Handle(MouseButton(true, 100, 200));
    window_.Handle(Key(true, SDLK_SPACE));
    window_.Handle(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    NextFrame();
    // One touch each from the mouse, the keyboard and the finger.
    ASSERT_EQ(input_.touchCount(), 3);

    window_.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    NextFrame();
    ASSERT_EQ(input_.touchCount(), 3);
    for (int index = 0; index < input_.touchCount(); ++index)
        EXPECT_EQ(input_.GetTouch(index).phase, TouchPhase::Canceled) << index;
    // Like an ended touch, a canceled one lasts a single frame.
    NextFrame();
    EXPECT_EQ(input_.touchCount(), 0);
    EXPECT_FALSE(input_.GetMouseButton(0));

    // The release comes after focus returns: nothing is left to end.
    window_.Handle(MouseButton(false, 100, 200));
    window_.Handle(Key(false, SDLK_SPACE));
    NextFrame();
    EXPECT_EQ(input_.touchCount(), 0);
}

}  // namespace
}  // namespace taptail
