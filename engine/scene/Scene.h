#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace engine {

class Behaviour;
class Collider2D;
class Engine;

// Owns every scene object and drives the behaviours' hooks.
//
// What may change while the scene is iterating: objects may be created
// (they are live at once but join the update lists at the next Flush) and
// destroyed (flagged at once, removed at Flush). Nothing is erased from a
// list that is being walked.
class Scene {
  public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }

    // A new empty object; components added to it wake at once.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A new tree from the prefab, parented (keeping its local placement) and
    // woken once the whole tree is built.
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Vec3 position, float rotationZ,
                            GameObject* parent = nullptr);
    // Flags the object and its descendants; the end of the frame removes them.
    void Destroy(GameObject& object);

    // Searches among live (not destroyed) objects that are active in the
    // hierarchy, in creation order.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    std::vector<GameObject*> Roots() const;
    std::size_t ObjectCount() const { return objects_.size(); }
    // Bumped whenever an object is created, destroyed, removed, activated or
    // deactivated, re-parented or re-tagged, or gains a component, so that
    // answers derived from those (the main camera) can be remembered.
    unsigned long long version() const { return version_; }
    void Changed() { ++version_; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (!o->IsDestroyed() && (includeInactive || o->activeInHierarchy()))
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& o : objects_)
            if (!o->IsDestroyed() && (includeInactive || o->activeInHierarchy()))
                for (T* t : o->GetComponents<T>()) found.push_back(t);
        return found;
    }

    // The frame's phases, called by Engine::Tick in its documented order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void DispatchTrigger(Collider2D& self, Collider2D& other, bool enter);
    // Registers new behaviours and removes destroyed objects, repeating
    // until destruction hooks create or destroy nothing more.
    void Flush();
    // Called by Flush after the destruction hooks and before the objects are
    // freed (the engine delivers trigger exits there).
    void SetBeforeRemoval(std::function<void()> hook) { beforeRemoval_ = std::move(hook); }
    // Destroys every object not marked to survive scene loads.
    void DestroyNonPersistent();
    // Tears everything down, persistent objects included.
    void Clear();

  private:
    friend class GameObject;
    friend class Behaviour;

    GameObject& NewObject(std::string name, GameObject* parent);
    void Register(Behaviour& behaviour);
    void RunStartedHook(void (Behaviour::*hook)());
    GameObject& Build(const Prefab& prefab, GameObject* parent,
                      const std::function<void(GameObject&)>& place);
    void WakeTree(GameObject& root);
    bool building() const { return buildDepth_ > 0; }
    bool FlushOnce();

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> pendingBehaviours_;
    // The registered behaviours that have not started, in the same order.
    std::vector<Behaviour*> unstarted_;
    std::function<void()> beforeRemoval_;
    bool hasDestroyed_ = false;
    unsigned long long version_ = 0;
    int buildDepth_ = 0;
};

}  // namespace engine
