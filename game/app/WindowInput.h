#pragma once

#include <bitset>
#include <map>

#include <SDL_events.h>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "game/app/Letterbox.h"

namespace taptail {

// What an event asks of the window itself, beyond the engine's input.
enum class WindowCommand { None, Quit, ToggleFullscreen, SaveScreenshot, FocusLost, FocusGained };

// Turns the window's SDL events into the engine's input, in the game's
// screen pixels: the left mouse button is finger 0, Space and Enter tap the
// centre of the screen (except while a text field has the focus), typed
// text goes to the focused field, real touches get fingers of their own.
class WindowInput {
  public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kKeyboardFinger = 1;
    // Real fingers take the lowest free id from here on, like a phone does.
    static constexpr int kFirstTouchFinger = 2;

    explicit WindowInput(engine::Input& input);

    // window: the window's size in its own coordinates (mouse events);
    // drawable: its size in physical pixels; screen: the game's screen.
    void SetGeometry(engine::Vec2 window, engine::Vec2 drawable, engine::Vec2 screen);
    // A point in window coordinates to game screen pixels.
    engine::Vec2 ToScreen(engine::Vec2 windowPoint) const;

    WindowCommand Handle(const SDL_Event& event);
    // Ends every held touch as canceled: a release that happens while the
    // window is not focused never arrives.
    void CancelHeld();

  private:
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleMouseMotion(const SDL_MouseMotionEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    WindowCommand HandleKey(const SDL_KeyboardEvent& event);
    WindowCommand HandleWindow(const SDL_WindowEvent& event);
    void KeyboardTap(SDL_Keycode key, bool down);
    int FingerFor(SDL_FingerID finger);
    engine::Vec2 ScreenCentre() const { return screen_ / 2; }

    engine::Input& input_;
    engine::Vec2 window_{540, 960};
    engine::Vec2 drawable_{540, 960};
    engine::Vec2 screen_{540, 960};
    Letterbox letterbox_ = Letterbox::Fit(screen_, drawable_);
    bool mouseTouching_ = false;
    engine::Vec2 mouseTouchAt_;
    std::bitset<2> tapKeysHeld_;                                    // Space, Enter
    std::map<SDL_FingerID, std::pair<int, engine::Vec2>> fingers_;  // id and last position
};

}  // namespace taptail
