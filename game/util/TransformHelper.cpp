/*
 * Finds a descendant by name with a recursive walk that checks a whole row of siblings before
 * entering their subtrees; null means no match.
 */
#include "game/util/TransformHelper.h"

namespace taptail {
namespace {

engine::GameObject* FindDescendant(const engine::GameObject& object, const std::string& name) {
    for (engine::GameObject* child : object.children())
        if (!child->IsDestroyed() && child->name() == name) return child;
    for (engine::GameObject* child : object.children()) {
        // A child being destroyed is skipped with its whole subtree, so nothing below it can be
        // found either.
        if (child->IsDestroyed()) continue;
        if (engine::GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Transform* TransformHelper::FindInChildren(engine::Transform& transform,
                                                   const std::string& name) {
    engine::GameObject* found = FindDescendant(transform.gameObject(), name);
    return found ? &found->transform() : nullptr;
}

}  // namespace taptail
