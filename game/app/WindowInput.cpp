/*
 * Feeds SDL events to the engine as touches, mouse buttons, keys and text, and returns what the
 * window's owner must act on. Handle sorts events by type; positions go through the letterbox that
 * SetGeometry fits. The mouse, the tap keys and real fingers each keep a record of what is held,
 * so that a later release, or CancelHeld when focus is lost, can end the touch that began.
 */
#include "game/app/WindowInput.h"

#include <optional>

#include <SDL_mouse.h>
#include <SDL_touch.h>

namespace taptail {
namespace {

// Keys that do the same job share one engine key: both Enters, both Shifts. A key without a
// counterpart gives nothing, and HandleKey then injects no key for it.
std::optional<engine::Key> EngineKey(SDL_Keycode key) {
    using engine::Key;
    switch (key) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_p:
            return Key::P;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        default:
            break;
    }
    // SDL numbers F1 to F12 in a row, so F3 becomes Key::F1 + 2. The engine's enum must list them
    // in the same unbroken order.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    return std::nullopt;
}

// Which of the tap keys it is, if any.
std::optional<std::size_t> TapKeyIndex(SDL_Keycode key) {
    // The index is a bit in tapKeysHeld_, so another tap key would need a wider bitset.
    if (key == SDLK_SPACE) return 0;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return 1;
    return std::nullopt;
}

}  // namespace

WindowInput::WindowInput(engine::Input& input) : input_(input) {}

void WindowInput::SetGeometry(engine::Vec2 window, engine::Vec2 drawable, engine::Vec2 screen) {
    window_ = window;
    drawable_ = drawable;
    screen_ = screen;
    // The fit is kept, not worked out per event, so it has to be renewed whenever the screen or
    // drawable size changes.
    letterbox_ = Letterbox::Fit(screen_, drawable_);
}

// With a window 540 wide and a drawable 1080 wide, x = 100 becomes pixel 200 before the letterbox
// is applied. A window size of zero would divide by zero, so the point is then taken as pixels
// already.
engine::Vec2 WindowInput::ToScreen(engine::Vec2 windowPoint) const {
    // High-DPI windows report events in points and draw in pixels.
    const engine::Vec2 pixels = window_.x > 0 && window_.y > 0
                                    ? engine::Vec2{windowPoint.x * drawable_.x / window_.x,
                                                   windowPoint.y * drawable_.y / window_.y}
                                    : windowPoint;
    return letterbox_.ToScreen(pixels);
}

WindowCommand WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowCommand::Quit;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_TEXTINPUT:
            // SDL sends typed characters apart from key events, with layout and Shift already
            // applied, so text is not built from keys.
            input_.InjectText(event.text.text);
            return WindowCommand::None;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window);
        default:
            break;
    }
    return WindowCommand::None;
}

void WindowInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL mirrors touches as mouse events; the touches themselves count.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const engine::Vec2 at = ToScreen({static_cast<float>(event.x), static_cast<float>(event.y)});
    // The place in this table is the engine's button index, left being 0. The loop reads
    // kMouseButtonCount entries, so the table must have at least that many.
    static constexpr int kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE,
                                       SDL_BUTTON_X1, SDL_BUTTON_X2};
    for (int index = 0; index < engine::kMouseButtonCount; ++index)
        if (kButtons[index] == event.button) input_.InjectMouseButton(index, down, at);
    // Only the left button acts as a finger. A release after CancelHeld finds mouseTouching_
    // already false and ends no second touch.
    if (event.button != SDL_BUTTON_LEFT || down == mouseTouching_) return;
    mouseTouching_ = down;
    mouseTouchAt_ = at;
    input_.InjectTouch(kMouseFinger, down ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
                       at);
}

void WindowInput::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const engine::Vec2 at = ToScreen({static_cast<float>(event.x), static_cast<float>(event.y)});
    input_.InjectMouseMove(at);
    if (!mouseTouching_) return;
    // Remembered so that CancelHeld, which has no event to take a position from, can end the touch
    // where it last was.
    mouseTouchAt_ = at;
    input_.InjectTouch(kMouseFinger, engine::TouchPhase::Moved, at);
}

// The shares are scaled straight to drawable pixels, without ToScreen: 0.5 of a drawable 1080 wide
// is pixel 540.
void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Touch positions are shares of the window, 0 to 1.
    const engine::Vec2 at = letterbox_.ToScreen({event.x * drawable_.x, event.y * drawable_.y});
    if (event.type == SDL_FINGERDOWN) {
        const int id = FingerFor(event.fingerId);
        fingers_[event.fingerId] = {id, at};
        input_.InjectTouch(id, engine::TouchPhase::Began, at);
        return;
    }
    const auto held = fingers_.find(event.fingerId);
    if (held == fingers_.end()) return;  // went down before the window saw it
    // Copied out because the erase below invalidates held.
    const int id = held->second.first;
    if (event.type == SDL_FINGERMOTION) {
        held->second.second = at;
        input_.InjectTouch(id, engine::TouchPhase::Moved, at);
        return;
    }
    fingers_.erase(held);
    input_.InjectTouch(id, engine::TouchPhase::Ended, at);
}

// A finger already down keeps its id; a new one takes the lowest free. With 2, 3 and 4 held,
// lifting 3 makes the next finger 3 again.
int WindowInput::FingerFor(SDL_FingerID finger) {
    if (const auto held = fingers_.find(finger); held != fingers_.end()) return held->second.first;
    const auto taken = [this](int id) {
        for (const auto& [sdlFinger, state] : fingers_)
            if (state.first == id) return true;
        return false;
    };
    int id = kFirstTouchFinger;
    while (taken(id)) ++id;
    return id;
}

WindowCommand WindowInput::HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Held keys repeat; a repeat is no new press.
    if (down && event.repeat) return WindowCommand::None;
    const SDL_Keycode key = event.keysym.sym;
    // F11 and F12 reach the engine as keys as well as giving a window command below.
    if (const auto mapped = EngineKey(key)) input_.InjectKey(*mapped, down);
    KeyboardTap(key, down);
    // Releases go this far because the engine and KeyboardTap need them; commands come from
    // presses alone.
    if (!down) return WindowCommand::None;
    if (key == SDLK_F11) return WindowCommand::ToggleFullscreen;
    if (key == SDLK_F12) return WindowCommand::SaveScreenshot;
    return WindowCommand::None;
}

void WindowInput::KeyboardTap(SDL_Keycode key, bool down) {
    const auto index = TapKeyIndex(key);
    // A space or Return typed into a text field taps nothing; a release
    // still ends a tap that began before the field took the focus.
    if (!index || (down && input_.textEntryActive())) return;
    // Only a change between no key and some key counts. Space down begins the touch, Enter down
    // and Space up change nothing, Enter up ends it. A release whose press was ignored or canceled
    // leaves the set empty and also does nothing.
    const bool wasTouching = tapKeysHeld_.any();
    tapKeysHeld_.set(*index, down);
    // Both tap keys together are still one finger.
    if (tapKeysHeld_.any() == wasTouching) return;
    input_.InjectTouch(kKeyboardFinger,
                       down ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
                       ScreenCentre());
}

WindowCommand WindowInput::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Done before returning, so the touches are already canceled when the caller learns of
            // the lost focus.
            CancelHeld();
            return WindowCommand::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowCommand::FocusGained;
        case SDL_WINDOWEVENT_CLOSE:
            return WindowCommand::Quit;
        default:
            return WindowCommand::None;
    }
}

void WindowInput::CancelHeld() {
    if (mouseTouching_) {
        input_.InjectTouch(kMouseFinger, engine::TouchPhase::Canceled, mouseTouchAt_);
        // The left button went down together with this touch, so the engine is told of its release
        // too.
        input_.InjectMouseButton(0, false, mouseTouchAt_);
        mouseTouching_ = false;
    }
    // Tested before the reset, which would wipe the answer. Two held keys still cancel just one
    // touch.
    if (tapKeysHeld_.any())
        input_.InjectTouch(kKeyboardFinger, engine::TouchPhase::Canceled, ScreenCentre());
    tapKeysHeld_.reset();
    for (const auto& [sdlFinger, state] : fingers_)
        input_.InjectTouch(state.first, engine::TouchPhase::Canceled, state.second);
    // Later motion or lift events of these fingers find no entry in HandleFinger and are dropped,
    // so a canceled touch is not ended twice.
    fingers_.clear();
}

}  // namespace taptail
