#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Settings shared by an element and everything under it: the alpha
// multiplies down through nested groups, and a group that is not
// interactable or does not block raycasts turns that off for its whole
// subtree. A group with ignoreParentGroups stops the chain at itself.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups on the object and its ancestors amount to.
    static float EffectiveAlpha(const GameObject& object);
    static bool IsInteractable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine
