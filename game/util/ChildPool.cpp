/*
 * Hands out inactive copies before instantiating more, with arrayChild as the shared record of
 * copies. A request first prunes dead entries, then scans in creation order, then falls back to
 * the template. Nothing marks a copy as taken except its being active, so two requests without
 * activation between them can return the same one.
 */
#include "game/util/ChildPool.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace taptail {

void ChildPool::Awake() {
    // A later pool takes the slot only if the reference is empty when it awakes.
    if (!instance_) instance_ = this;
}

engine::GameObject* ChildPool::FindInactive() {
    // Copies destroyed elsewhere drop out of the list.
    std::erase_if(arrayChild, [](const engine::Ref<engine::GameObject>& child) {
        return !child || child->IsDestroyed();
    });
    for (const auto& child : arrayChild)
        if (!child->activeInHierarchy()) return child.Get();
    return nullptr;
}

engine::GameObject* ChildPool::NewChild() {
    if (!childTemplate.valid()) {
        engine::Log::Error("ChildPool on '" + gameObject().name() + "' has no template");
        return nullptr;
    }
    engine::GameObject& child = scene().Instantiate(childTemplate);
    arrayChild.emplace_back(child);
    return &child;
}

engine::GameObject* ChildPool::GetChild() {
    if (engine::GameObject* child = FindInactive()) return child;
    return NewChild();
}

engine::GameObject* ChildPool::GetChildAtPos(engine::Vec2 position) {
    engine::GameObject* child = GetChild();
    if (child) child->transform().SetPosition(engine::Vec3(position.x, position.y, 0));
    return child;
}

}  // namespace taptail
