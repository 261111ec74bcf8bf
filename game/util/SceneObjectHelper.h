#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/util/TransformHelper.h"

namespace taptail {

// Short operations on scene objects.
class SceneObjectHelper {
  public:
    SceneObjectHelper() = delete;

    static constexpr engine::Vec3 defaultScale = engine::Vec3::One();

    // See TransformHelper::FindInChildren.
    static engine::GameObject* FindInChildren(engine::GameObject& object, const std::string& name) {
        engine::Transform* found = TransformHelper::FindInChildren(object.transform(), name);
        return found ? &found->gameObject() : nullptr;
    }

    template <class T>
    static T* GetComponentInChildren(engine::GameObject& object, const std::string& name) {
        return TransformHelper::GetComponentInChildren<T>(object.transform(), name);
    }

    template <class T>
    static T& GetOrAddComponent(engine::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) return *existing;
        return object.AddComponent<T>();
    }

    static void Show(engine::GameObject& object) { object.SetActive(true); }
    static void Hide(engine::GameObject& object) { object.SetActive(false); }

    // A new copy of the template under parent (null: a root), keeping the
    // world placement it was built with, at local scale defaultScale, then
    // moved to the world position.
    static engine::GameObject& Create(const engine::Prefab& prefab, engine::GameObject* parent,
                                      engine::Vec3 position);

    // A new copy of the template under parent (null: a root), placed by its
    // local values, at local scale defaultScale. If it has a RectTransform,
    // its anchored position becomes the given one, else (0, 0), and with
    // resetSize its size delta becomes (0, 0).
    static engine::GameObject& CreateUI(const engine::Prefab& prefab, engine::GameObject* parent,
                                        std::optional<engine::Vec2> anchoredPosition,
                                        bool resetSize);

    // Writes the object's UI text, if it has one.
    static void SetText(engine::GameObject& object, std::string text);

    // Sets the alpha (clamped to [0, 1]) of the first of the object's sprite
    // renderer, UI image and UI text that it has; with recursive, of every
    // descendant's too, inactive ones included, so a faded group fades back
    // in whole.
    static void SetAlpha(engine::GameObject& object, float alpha, bool recursive);

    // Puts a UI button's object back to defaultScale (after a punch, say);
    // with recursive, every descendant's button too.
    static void ResetButtonScale(engine::GameObject& object, bool recursive);

    // Fires the trigger on the object's animator, if there is an object and
    // it has one.
    static void SetAnimatorTrigger(engine::GameObject* object, const std::string& trigger);
};

}  // namespace taptail
