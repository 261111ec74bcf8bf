#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::AddListener(Action action) {
    if (action) actions_.push_back(std::move(action));
}

bool Button::IsInteractable() const {
    return interactable && gameObject().activeInHierarchy() &&
           CanvasGroup::IsInteractable(gameObject());
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    // An action may add or clear actions; the change applies from the next click.
    const std::vector<Action> current = actions_;
    for (const Action& action : current) action();
}

}  // namespace engine
