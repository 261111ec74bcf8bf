#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/ITouchEventListener.h"
#include "game/util/Singleton.h"

namespace taptail {

// A general touch dispatcher: every frame it offers a new press (the first
// touch, or the primary mouse button when there are no touches) to its
// listeners in descending priority; the first that takes it receives the
// press's moves and its release. Presses over the UI are not offered. The
// level's tap input does not go through it.
class TouchManager : public Singleton<TouchManager> {
  public:
    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }

    // Among equal priorities the listener added last comes first.
    void AddEventListener(ITouchEventListener& listener, int priority);
    // Removes the first entry holding the listener, if any.
    void RemoveEventListener(const ITouchEventListener& listener);
    // The same on the instance, only if there is one (for listeners going
    // away while the manager may already be gone).
    static void SafeRemoveEventListener(const ITouchEventListener& listener);

    // The main camera's world point under a screen pixel, z = 0.
    engine::Vec3 ScreenToWorldPoint(engine::Vec2 screenPosition) const;

  protected:
    void OnSingletonAwake() override;
    void Update() override;

  private:
    struct Entry {
        ITouchEventListener* listener;
        std::weak_ptr<const bool> token;
        int priority;
        bool alive() const { return !token.expired(); }
    };

    void HandleMouse();
    void HandleFirstTouch();
    void Press(engine::Vec2 screen);
    void Move(engine::Vec2 screen);
    void Release(engine::Vec2 screen);
    // The listener holding the current press, if it is still there.
    ITouchEventListener* Current() const;

    std::vector<Entry> _listeners;
    ITouchEventListener* _listener = nullptr;
    std::weak_ptr<const bool> _listenerToken;
    bool _isEnabled = true;
};

}  // namespace taptail
