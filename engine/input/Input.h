#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // screen pixels, origin top-left, y down
};

// Escape doubles as the phone's back key.
enum class Key {
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    P,
    Shift,  // either shift key
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};
inline constexpr int kKeyCount = static_cast<int>(Key::F12) + 1;  // keep F12 last

// Mouse buttons: 0 primary, 1 secondary, 2 middle, 3 and 4 the side buttons.
inline constexpr int kMouseButtonCount = 5;
inline constexpr int kPrimaryMouseButton = 0;

// The input of one frame. Platform events (the window's event pump, tests,
// headless replays) are queued with the Inject calls at any time; BeginFrame
// turns the queue into this frame's state and EndFrame retires its edges.
//
// Each frame shows at most one edge per finger, button and key: when a
// press and its release are queued before the same frame, the press shows
// in that frame and the release in the next, so a quick tap is never lost.
class Input {
  public:
    void InjectTouch(int fingerId, TouchPhase phase, Vec2 position);
    void InjectMouseButton(int button, bool down, Vec2 position);
    void InjectMouseMove(Vec2 position);
    void InjectKey(Key key, bool down);
    // Text the keyboard typed (UTF-8), as the platform composed it.
    void InjectText(const std::string& text);

    void BeginFrame();
    void EndFrame();

    // Touches in the order their fingers went down. A touch reads Began in
    // its first frame, Moved or Stationary while held, Ended or Canceled in
    // its last frame, and is gone after that.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // A copy of the touch at that index; index out of range logs an error and
    // gives a canceled touch with finger id -1.
    Touch GetTouch(int index) const;

    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 mousePosition() const { return mousePosition_; }

    bool GetKeyDown(Key key) const;
    bool GetKey(Key key) const;
    bool GetKeyUp(Key key) const;
    // The text typed since the last frame.
    const std::string& inputString() const { return typed_; }

    // While a text field has the focus, keys are for typing: the platform
    // layer then turns no key into a tap.
    void SetTextEntryActive(bool active) { textEntryActive_ = active; }
    bool textEntryActive() const { return textEntryActive_; }

    // The user interface decides what covers the board; without a query
    // nothing does.
    void SetPointerOverUIQuery(std::function<bool(Vec2 screen)> query);
    bool IsPointerOverUI(Vec2 screen) const;

  private:
    enum class Device { Touch, Mouse, Key };

    struct Event {
        Device device;
        int id;              // finger id, mouse button or key
        TouchPhase phase{};  // touches
        bool down = false;   // buttons and keys
        Vec2 position;
    };

    // A held switch (mouse button or key) and its edges this frame.
    struct Switch {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    // Each returns false when the event must wait for the next frame.
    bool ApplyTouch(const Event& event);
    bool ApplySwitch(Switch& state, bool down);
    bool Apply(const Event& event);
    Touch* FindTouch(int fingerId);
    const Switch* ButtonOrNull(int button) const;
    const Switch* KeyOrNull(Key key) const;

    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    std::array<Switch, kMouseButtonCount> buttons_{};
    std::array<Switch, kKeyCount> keys_{};
    Vec2 mousePosition_;
    std::string pendingText_;
    std::string typed_;
    bool textEntryActive_ = false;
    std::function<bool(Vec2)> overUI_;
};

}  // namespace engine
