#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class Engine;

// A node of the scene graph: a name, a tag, an active switch, a transform,
// ordered children and a list of components. Objects are owned by their
// Scene; hold them as Ref<GameObject> across frames.
class GameObject final : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return scene_; }
    Engine& engine() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Re-parents (nullptr makes it a root). With worldPositionStays the world
    // position, rotation and scale are kept, else the local ones.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsDescendantOf(const GameObject& ancestor) const;
    // Moves it after its siblings: drawn over them, hit before them.
    void SetAsLastSibling();

    // Survives scene loads (roots only, as in the engines it stands in for).
    void DontDestroyOnLoad();
    bool persistent() const;

    bool IsDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // The first live component of the type. Answers are remembered per type
    // (a dynamic_cast costs string compares of type names), and forgotten
    // when a component is added or the remembered one is destroyed.
    template <class T>
    T* GetComponent() const {
        const std::type_info& type = typeid(T);
        for (const Lookup& lookup : lookups_)
            if (lookup.type == &type) {
                if (!lookup.component || !lookup.component->IsDestroyed())
                    return static_cast<T*>(lookup.found);
                break;
            }
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
                Remember(type, c.get(), t);
                return t;
            }
        Remember(type, nullptr, nullptr);
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
        return found;
    }

    // Depth first, this object first. Inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Scene;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (GameObject* child : children_) child->CollectInChildren(found, includeInactive);
    }

    // One remembered GetComponent answer: the component and the same object
    // as the type asked for (which need not be its first base).
    struct Lookup {
        const std::type_info* type;
        const Component* component;
        void* found;
    };
    void Remember(const std::type_info& type, const Component* component, void* found) const;

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy();
    void SetLive(Component& component, bool live);
    void MarkDestroyed();

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
};

}  // namespace engine
