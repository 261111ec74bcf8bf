#include "game/util/SceneObjectHelper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace taptail {

engine::GameObject& SceneObjectHelper::Create(const engine::Prefab& prefab,
                                              engine::GameObject* parent, engine::Vec3 position) {
    engine::Scene& scene = parent ? parent->scene() : engine::Engine::Current()->scene();
    engine::GameObject& copy = scene.Instantiate(prefab);
    copy.SetParent(parent);
    copy.transform().SetLocalScale(defaultScale);
    copy.transform().SetPosition(position);
    return copy;
}

void SceneObjectHelper::SetAlpha(engine::GameObject& object, float alpha, bool recursive) {
    if (auto* renderer = object.GetComponent<engine::SpriteRenderer>())
        renderer->color.a = std::clamp(alpha, 0.0f, 1.0f);
    if (!recursive) return;
    for (engine::GameObject* child : object.children()) SetAlpha(*child, alpha, true);
}

}  // namespace taptail
