/*
 * Stateless helpers that instantiate prefabs and change components looked up on an object at call
 * time. An object lacking the component is skipped without a message, so callers can pass mixed
 * hierarchies. The recursive calls go depth first, parent before children.
 */
#include "game/util/SceneObjectHelper.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/util/ImageHelper.h"
#include "game/util/SpriteRendererHelper.h"
#include "game/util/TextHelper.h"

namespace taptail {

// With a null parent the copy goes into the current engine's scene, so an engine must exist then.
// The parent is attached before the scale and position are set: the local scale is relative to it,
// and the world position, set last, holds wherever the parent stands.
engine::GameObject& SceneObjectHelper::Create(const engine::Prefab& prefab,
                                              engine::GameObject* parent, engine::Vec3 position) {
    engine::Scene& scene = parent ? parent->scene() : engine::Engine::Current()->scene();
    engine::GameObject& copy = scene.Instantiate(prefab);
    copy.SetParent(parent);
    copy.transform().SetLocalScale(defaultScale);
    copy.transform().SetPosition(position);
    return copy;
}

engine::GameObject& SceneObjectHelper::CreateUI(const engine::Prefab& prefab,
                                                engine::GameObject* parent,
                                                std::optional<engine::Vec2> anchoredPosition,
                                                bool resetSize) {
    engine::Scene& scene = parent ? parent->scene() : engine::Engine::Current()->scene();
    // Passing the parent here keeps the template's local values, whereas Create attaches it
    // afterwards and keeps the world placement.
    engine::GameObject& copy = scene.Instantiate(prefab, parent);
    copy.transform().SetLocalScale(defaultScale);
    if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
        // Without a given position the template's own anchored position is overwritten with (0,
        // 0), not kept.
        rect->anchoredPosition = anchoredPosition.value_or(engine::Vec2{});
        if (resetSize) rect->sizeDelta = {};
    }
    return copy;
}

void SceneObjectHelper::SetText(engine::GameObject& object, std::string text) {
    if (auto* label = object.GetComponent<engine::Text>()) label->SetText(std::move(text));
}

void SceneObjectHelper::SetAlpha(engine::GameObject& object, float alpha, bool recursive) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    // Only the first match changes: an object with both an image and a text has just its image
    // faded.
    if (auto* renderer = object.GetComponent<engine::SpriteRenderer>())
        SpriteRendererHelper::SetAlpha(*renderer, a);
    else if (auto* image = object.GetComponent<engine::Image>())
        ImageHelper::SetAlpha(*image, a);
    else if (auto* label = object.GetComponent<engine::Text>())
        TextHelper::SetAlpha(*label, a);
    if (!recursive) return;
    // Children get the raw alpha and clamp it themselves, so 1.5 ends as 1 at every depth. An
    // object with nothing to fade still passes the call on.
    for (engine::GameObject* child : object.children()) SetAlpha(*child, alpha, true);
}

void SceneObjectHelper::ResetButtonScale(engine::GameObject& object, bool recursive) {
    if (object.GetComponent<engine::Button>()) object.transform().SetLocalScale(defaultScale);
    if (!recursive) return;
    // Runs for objects without a button too, so buttons nested under plain containers are reached.
    for (engine::GameObject* child : object.children()) ResetButtonScale(*child, true);
}

void SceneObjectHelper::SetAnimatorTrigger(engine::GameObject* object, const std::string& trigger) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace taptail
