#include "game/util/SceneObjectHelper.h"

#include "engine/core/Engine.h"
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

}  // namespace taptail
