/*
 * Turns mouse and touch input into press, move and release calls on one listener at a time. Update
 * picks the input source, and a press walks the sorted list until an entry accepts it. That entry
 * becomes the holder, which Move and Release look up through Current. The holder is kept with a
 * weak token, so one that has died in the meantime is skipped instead of called.
 */
#include "game/core/TouchManager.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"

namespace taptail {

void TouchManager::OnSingletonAwake() {
    _listeners.reserve(10);
}

void TouchManager::AddEventListener(ITouchEventListener& listener, int priority) {
    Entry entry{&listener, listener.ListenerToken(), priority};
    // Inserting before the first entry whose priority is not higher keeps the list sorted from
    // high to low. With 5, 3, 1 in the list, another 3 lands before the old 3, while a 0 passes
    // every entry and is appended.
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
        if (it->priority <= priority) {
            _listeners.insert(it, entry);
            return;
        }
    }
    _listeners.push_back(entry);
}

void TouchManager::RemoveEventListener(const ITouchEventListener& listener) {
    // Entries of listeners that died without removing themselves go first:
    // a new listener may live at a dead one's address.
    std::erase_if(_listeners, [](const Entry& entry) { return !entry.alive(); });
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
        if (it->listener == &listener) {
            _listeners.erase(it);
            break;
        }
    }
    // A listener removed in mid-press would otherwise go on receiving its moves and release, since
    // its token is still alive.
    if (_listener == &listener) _listener = nullptr;
}

void TouchManager::SafeRemoveEventListener(const ITouchEventListener& listener) {
    if (IsActive()) Instance()->RemoveEventListener(listener);
}

engine::Vec3 TouchManager::ScreenToWorldPoint(engine::Vec2 screenPosition) const {
    const engine::Camera* camera = engine().mainCamera();
    if (!camera) {
        engine::Log::Error("TouchManager: no main camera to convert a touch with");
        return {};
    }
    engine::Vec3 point = camera->ScreenToWorldPoint(screenPosition);
    point.z = 0;
    return point;
}

void TouchManager::Update() {
    if (!_isEnabled || _listeners.empty()) return;
    if (engine().input().touchCount() == 0)
        HandleMouse();
    else
        HandleFirstTouch();
}

void TouchManager::HandleMouse() {
    const engine::Input& input = engine().input();
    const engine::Vec2 pointer = input.mousePosition();
    if (input.GetMouseButtonDown(0)) {
        // Moves start the frame after the press.
        Press(pointer);
    } else if (input.GetMouseButton(0)) {
        Move(pointer);
    } else if (input.GetMouseButtonUp(0)) {
        Release(pointer);
    }
}

void TouchManager::HandleFirstTouch() {
    const engine::Touch touch = engine().input().GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            Press(touch.position);
            break;
        case engine::TouchPhase::Moved:
            Move(touch.position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            Release(touch.position);
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

void TouchManager::Press(engine::Vec2 screen) {
    // The old holder is dropped before the UI check, so the moves and release of a press over the
    // UI reach nobody.
    _listener = nullptr;
    if (engine().input().IsPointerOverUI(screen)) return;
    const engine::Vec3 world = ScreenToWorldPoint(screen);
    // A listener may add or remove listeners while it is asked: walk a copy.
    const std::vector<Entry> entries = _listeners;
    for (const Entry& entry : entries) {
        // The token is tested as each entry's turn comes, because a listener asked earlier in this
        // walk may have destroyed a later one.
        if (!entry.alive() || !entry.listener->OnTouchPressed(world)) continue;
        _listener = entry.listener;
        _listenerToken = entry.token;
        return;
    }
}

void TouchManager::Move(engine::Vec2 screen) {
    ITouchEventListener* current = Current();
    // A listener that returns false gives the press up: its remaining moves and its release are
    // not delivered, nor offered to others.
    if (current && !current->OnTouchMoved(ScreenToWorldPoint(screen))) _listener = nullptr;
}

void TouchManager::Release(engine::Vec2 screen) {
    ITouchEventListener* current = Current();
    // Cleared before the call, so the press is already over if the listener calls back into the
    // manager.
    _listener = nullptr;
    if (current) current->OnTouchReleased(ScreenToWorldPoint(screen));
}

ITouchEventListener* TouchManager::Current() const {
    return (_listener && !_listenerToken.expired()) ? _listener : nullptr;
}

}  // namespace taptail
