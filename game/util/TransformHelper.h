#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace taptail {

// Short operations on an object's place in the hierarchy.
class TransformHelper {
  public:
    TransformHelper() = delete;

    // The descendant with the name, or null; never the transform itself.
    // Direct children are looked at first, in order; then each child's
    // subtree in turn by the same rule. So a direct child beats a deeper
    // namesake, and among deeper ones an earlier child's subtree wins.
    // Inactive descendants count; ones being destroyed do not.
    static engine::Transform* FindInChildren(engine::Transform& transform, const std::string& name);

    // The T component of the named descendant, or null.
    template <class T>
    static T* GetComponentInChildren(engine::Transform& transform, const std::string& name) {
        engine::Transform* found = FindInChildren(transform, name);
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }

    static void Show(engine::Transform& transform) { transform.gameObject().SetActive(true); }
    static void Hide(engine::Transform& transform) { transform.gameObject().SetActive(false); }
    static void SetScale(engine::Transform& transform, float scale) {
        transform.SetLocalScale({scale, scale, scale});
    }
};

}  // namespace taptail
