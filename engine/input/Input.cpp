/*
 * Turns queued platform events into per-frame input state. The Inject methods validate and queue,
 * BeginFrame applies what it can, the getters read the result, and EndFrame clears what lasts one
 * frame only; the two must alternate. A press and its release, or a touch's start and end, are
 * never shown in the same frame: the later event stays queued for the next one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

bool Rejected(Vec2 position, const char* what) {
    if (IsFinite(position)) return false;
    Log::Error(std::string("Input: ignored a ") + what + " at a non-finite position");
    return true;
}

}  // namespace

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 position) {
    if (Rejected(position, "touch")) return;
    // A phase cast from a platform's integer can lie outside the enum, and ApplyTouch has no case
    // for it.
    if (phase < TouchPhase::Began || phase > TouchPhase::Canceled) {
        Log::Error("Input: ignored a touch with an unknown phase");
        return;
    }
    queue_.push_back({Device::Touch, fingerId, phase, false, position});
}

void Input::InjectMouseButton(int button, bool down, Vec2 position) {
    if (Rejected(position, "mouse button")) return;
    // Apply indexes buttons_ without a check, so a bad number must be stopped here; InjectKey does
    // the same for keys_.
    if (button < 0 || button >= kMouseButtonCount) {
        Log::Error("Input: ignored mouse button " + std::to_string(button));
        return;
    }
    queue_.push_back({Device::Mouse, button, {}, down, position});
}

void Input::InjectMouseMove(Vec2 position) {
    if (Rejected(position, "mouse move")) return;
    // The id -1 marks a move without a button, which Apply uses to skip the button state.
    queue_.push_back({Device::Mouse, -1, {}, false, position});
}

void Input::InjectKey(Key key, bool down) {
    const int id = static_cast<int>(key);
    if (id < 0 || id >= kKeyCount) {
        Log::Error("Input: ignored unknown key " + std::to_string(id));
        return;
    }
    queue_.push_back({Device::Key, id, {}, down, {}});
}

void Input::InjectText(const std::string& text) {
    pendingText_ += text;
}

void Input::BeginFrame() {
    // Text injected from now on gathers for the next frame.
    typed_.swap(pendingText_);
    pendingText_.clear();
    std::vector<Event> pending;
    // Emptying queue_ first lets the loop put waiting events back into it in their original order
    // while it walks the old ones.
    pending.swap(queue_);
    // Once an event of a channel waits, the later ones of that channel wait
    // behind it so each finger, the mouse and each key keep their order.
    // The mouse is one channel: its moves stay in order with its buttons.
    std::set<std::pair<Device, int>> waiting;
    for (const Event& event : pending) {
        const std::pair channel{event.device, event.device == Device::Mouse ? 0 : event.id};
        // For down, up, down on one key in one frame, the first down applies and the up is
        // refused. The second down must then wait too, or it would be dropped as a duplicate
        // press. The three show up over three frames.
        if (waiting.count(channel) || !Apply(event)) {
            waiting.insert(channel);
            queue_.push_back(event);
        }
    }
}

void Input::EndFrame() {
    // Finished touches stay readable for their last frame. They must go before the next loop,
    // which would otherwise make them Stationary and so alive again.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
    for (Switch& s : buttons_) s.pressed = s.released = false;
    for (Switch& s : keys_) s.pressed = s.released = false;
    typed_.clear();
}

bool Input::Apply(const Event& event) {
    switch (event.device) {
        case Device::Touch:
            return ApplyTouch(event);
        case Device::Mouse:
            // When the button change has to wait, the position waits with it, so a release is seen
            // together with the place where it happened.
            if (event.id >= 0 && !ApplySwitch(buttons_[event.id], event.down)) return false;
            mousePosition_ = event.position;
            return true;
        case Device::Key:
            return ApplySwitch(keys_[event.id], event.down);
    }
    return true;
}

// Returns false only when the event must wait for a later frame; stray events that are dropped
// return true so that they leave the queue.
bool Input::ApplyTouch(const Event& event) {
    Touch* touch = FindTouch(event.id);
    const bool endedThisFrame =
        touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
    switch (event.phase) {
        case TouchPhase::Began:
            // The finger's previous touch shows its end first.
            if (endedThisFrame) return false;
            // Reusing the entry keeps the finger from being listed twice.
            if (touch) {
                // The platform lost this finger's release: start the touch over.
                *touch = {event.id, TouchPhase::Began, event.position};
            } else {
                touches_.push_back({event.id, TouchPhase::Began, event.position});
            }
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Moves of unknown or finished fingers are stray platform events.
            if (!touch || endedThisFrame) return true;
            // A touch that began this frame stays Began even if it moves, though its position is
            // updated. The comparison needs the old position, so it comes before the assignment.
            if (touch->phase != TouchPhase::Began && !(touch->position == event.position))
                touch->phase = TouchPhase::Moved;
            touch->position = event.position;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!touch || endedThisFrame) return true;
            // A touch that began this frame must be seen as begun before it ends.
            if (touch->phase == TouchPhase::Began) return false;
            touch->phase = event.phase;
            touch->position = event.position;
            return true;
    }
    return true;
}

// Lets a switch go down or up at most once per frame. A quick tap gives pressed and held in one
// frame, then released without held in the next, once EndFrame has cleared pressed. False means
// the event must wait.
bool Input::ApplySwitch(Switch& state, bool down) {
    if (down) {
        if (state.released) return false;
        if (state.held) return true;  // key repeat or a duplicate press
        state.held = state.pressed = true;
    } else {
        if (state.pressed) return false;
        // A release without a press seen here, such as for a key already down at start, changes
        // nothing.
        if (!state.held) return true;
        state.held = false;
        state.released = true;
    }
    return true;
}

// The pointer leads into touches_ and is valid only until an entry is added or removed.
Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input: no touch at index " + std::to_string(index));
        // Finger -1 with phase Canceled lets a caller with a bad index go on without reading past
        // the list.
        return {-1, TouchPhase::Canceled, {}};
    }
    return touches_[index];
}

// Reports a bad number once per call; the getters then answer false through their null check.
const Input::Switch* Input::ButtonOrNull(int button) const {
    if (button >= 0 && button < kMouseButtonCount) return &buttons_[button];
    Log::Error("Input: no mouse button " + std::to_string(button));
    return nullptr;
}

const Input::Switch* Input::KeyOrNull(Key key) const {
    const int id = static_cast<int>(key);
    if (id >= 0 && id < kKeyCount) return &keys_[id];
    Log::Error("Input: no key " + std::to_string(id));
    return nullptr;
}

bool Input::GetMouseButtonDown(int button) const {
    const Switch* s = ButtonOrNull(button);
    return s && s->pressed;
}

bool Input::GetMouseButton(int button) const {
    const Switch* s = ButtonOrNull(button);
    return s && s->held;
}

bool Input::GetMouseButtonUp(int button) const {
    const Switch* s = ButtonOrNull(button);
    return s && s->released;
}

bool Input::GetKeyDown(Key key) const {
    const Switch* s = KeyOrNull(key);
    return s && s->pressed;
}

bool Input::GetKey(Key key) const {
    const Switch* s = KeyOrNull(key);
    return s && s->held;
}

bool Input::GetKeyUp(Key key) const {
    const Switch* s = KeyOrNull(key);
    return s && s->released;
}

void Input::SetPointerOverUIQuery(std::function<bool(Vec2 screen)> query) {
    overUI_ = std::move(query);
}

bool Input::IsPointerOverUI(Vec2 screen) const {
    // Without a query nothing counts as UI; calling an empty std::function would throw.
    return overUI_ && overUI_(screen);
}

}  // namespace engine
