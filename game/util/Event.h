#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace taptail {

// Listeners set on a component by its owner (a button's press, say), called
// in the order they were added. Listeners may add or clear listeners while
// being called; the change applies from the next Invoke.
class Event {
  public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke() const {
        const std::vector<Listener> current = listeners_;
        for (const Listener& listener : current) listener();
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace taptail
