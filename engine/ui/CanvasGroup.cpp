#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Calls visit for each group from the object up, until a group ignores its
// parents or visit returns false.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (!group) continue;
        if (!visit(*group) || group->ignoreParentGroups) return;
    }
}

// False once a group on the way up has the switch off.
bool AllowedByGroups(const GameObject& object, bool CanvasGroup::*setting) {
    bool allowed = true;
    ForEachGroup(object, [&allowed, setting](const CanvasGroup& group) {
        allowed = group.*setting;
        return allowed;
    });
    return allowed;
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&alpha](const CanvasGroup& group) {
        alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    return AllowedByGroups(object, &CanvasGroup::interactable);
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    return AllowedByGroups(object, &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
