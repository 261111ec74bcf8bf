#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// A clickable element: a click runs its actions in the order they were
// added, while the button is interactable, its object active and every
// canvas group above lets it interact.
class Button : public Component, public PointerClickHandler {
  public:
    using Action = std::function<void()>;

    bool interactable = true;

    void AddListener(Action action);
    void RemoveAllListeners() { actions_.clear(); }
    bool IsInteractable() const;

    void OnPointerClick(const PointerEventData& data) override;

  private:
    std::vector<Action> actions_;
};

}  // namespace engine
