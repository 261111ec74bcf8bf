/*
 * Owns the objects in creation order and runs behaviours through their frame phases. A new
 * behaviour waits in pendingBehaviours_ until Flush moves it to behaviours_ and unstarted_, from
 * which the run methods call Start and the update hooks. Destroy only flags; Flush runs the
 * teardown hooks, unlinks the objects and frees them. This keeps the raw pointers in the walked
 * lists valid during a phase, so Flush must not be called from within one.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Behaviour.h"

namespace engine {

Scene::Scene(Engine& engine) : engine_(engine) {}

// Runs the teardown hooks while the lists still exist. Deactivated behaviours stop their routines
// through the engine, so its scheduler must still be alive here.
Scene::~Scene() {
    Clear();
}

GameObject& Scene::NewObject(std::string name, GameObject* parent) {
    Changed();
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return object;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent);
}

GameObject& Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
    return Build(prefab, parent, nullptr);
}

GameObject& Scene::Instantiate(const Prefab& prefab, Vec3 position, float rotationZ,
                               GameObject* parent) {
    return Build(prefab, parent, [&](GameObject& root) {
        root.transform().SetPosition(position);
        root.transform().SetRotationZ(rotationZ);
    });
}

// Nested builds wake nothing themselves. If ten objects exist and the builder instantiates another
// prefab, the depth goes 1, 2, 1, and the outer call wakes everything from index 10 on once it
// reaches 0.
GameObject& Scene::Build(const Prefab& prefab, GameObject* parent,
                         const std::function<void(GameObject&)>& place) {
    const std::size_t firstNew = objects_.size();
    ++buildDepth_;
    GameObject& root = NewObject(prefab.name, parent);
    if (prefab.build) prefab.build(root);
    // Runs after the builder, so the requested placement overrides one set there.
    if (place) place(root);
    --buildDepth_;
    if (buildDepth_ == 0) {
        // Wake the whole new tree only now, placed, parents before children.
        for (std::size_t i = firstNew; i < objects_.size(); ++i) WakeTree(*objects_[i]);
    }
    return root;
}

// Handles this one object; Build calls it for each new one. SetLive skips components that a hook
// has already woken.
void Scene::WakeTree(GameObject& object) {
    if (object.destroyed_ || !object.activeInHierarchy_) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        object.SetLive(*object.components_[i], true);
}

void Scene::Destroy(GameObject& object) {
    object.MarkDestroyed();
    hasDestroyed_ = true;
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) found.push_back(o.get());
    return found;
}

// Unlike the searches above, this includes inactive objects.
std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->destroyed_ && !o->parent_) roots.push_back(o.get());
    return roots;
}

void Scene::Register(Behaviour& behaviour) {
    pendingBehaviours_.push_back(&behaviour);
}

namespace {

bool Runnable(const Behaviour* b) {
    return b && b->isActiveAndEnabled();
}

}  // namespace

void Scene::RunStarts() {
    // Indexes: no Start adds to the list (new behaviours wait for a flush).
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour* b = unstarted_[i];
        // A behaviour that can't run yet stays in the list for a later call.
        if (Runnable(b) && !b->started_) {
            b->started_ = true;
            b->Start();
        }
    }
    std::erase_if(unstarted_, [](const Behaviour* b) { return b->started_; });
}

void Scene::RunStartedHook(void (Behaviour::*hook)()) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!Runnable(b)) continue;
        // A behaviour enabled since the frame began starts before its first hook.
        if (!b->started_) {
            b->started_ = true;
            b->Start();
            if (!Runnable(b)) continue;
        }
        (b->*hook)();
    }
}

void Scene::RunFixedUpdate() {
    RunStartedHook(&Behaviour::FixedUpdate);
}

void Scene::RunUpdate() {
    RunStartedHook(&Behaviour::Update);
}

void Scene::RunLateUpdate() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        // Does not call Start: a behaviour enabled during Update waits for a later phase to start
        // it and gets no LateUpdate before that.
        if (Runnable(b) && b->started_) b->LateUpdate();
    }
}

void Scene::DispatchTrigger(Collider2D& self, Collider2D& other, bool enter) {
    GameObject& object = self.gameObject();
    if (object.destroyed_) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
        // Needs Awake to have run but not enabled_, so disabled behaviours hear triggers too.
        if (!b || b->IsDestroyed() || !b->awoken_) continue;
        if (enter)
            b->OnTriggerEnter2D(other);
        else
            b->OnTriggerExit2D(other);
        // A handler may destroy the object; its remaining behaviours then hear nothing.
        if (object.destroyed_) return;
    }
}

bool Scene::FlushOnce() {
    bool changed = false;
    if (!pendingBehaviours_.empty()) {
        std::vector<Behaviour*> pending;
        pending.swap(pendingBehaviours_);
        for (Behaviour* b : pending)
            if (!b->IsDestroyed()) {
                behaviours_.push_back(b);
                if (!b->started_) unstarted_.push_back(b);
            }
        changed = true;
    }
    if (!hasDestroyed_) return changed;
    // Cleared before the hooks, so a Destroy call from one of them sets it again for the next
    // pass.
    hasDestroyed_ = false;

    // Hooks first, for every doomed object; then removal. A hook may create
    // or destroy more, which the next pass handles.
    std::vector<GameObject*> doomed;
    for (const auto& o : objects_)
        if (o->destroyed_) doomed.push_back(o.get());
    for (GameObject* o : doomed) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyed_) continue;
            // Must precede the destroyed flag, because SetLive ignores destroyed components and
            // OnDisable would be lost.
            o->SetLive(c, false);
            c.OnDetached();
            c.destroyed_ = true;
        }
    }
    if (beforeRemoval_) beforeRemoval_();
    auto isDoomedBehaviour = [](Behaviour* b) { return b->IsDestroyed(); };
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), isDoomedBehaviour),
                      behaviours_.end());
    // A hook may have added a behaviour to a doomed object after this list was emptied above; its
    // pointer would dangle once the object is freed.
    pendingBehaviours_.erase(
        std::remove_if(pendingBehaviours_.begin(), pendingBehaviours_.end(), isDoomedBehaviour),
        pendingBehaviours_.end());
    std::erase_if(unstarted_, isDoomedBehaviour);
    for (GameObject* o : doomed) {
        if (o->parent_ && !o->parent_->destroyed_) {
            auto& siblings = o->parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
        }
    }
    Changed();
    // Removal goes by this pass's list and not by destroyed_: objects flagged by a hook meanwhile
    // must stay until the next pass has run their own hooks.
    const std::unordered_set<GameObject*> removed(doomed.begin(), doomed.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](const std::unique_ptr<GameObject>& o) {
                                      return removed.count(o.get()) != 0;
                                  }),
                   objects_.end());
    return true;
}

// Work left after 64 passes stays flagged or pending for the next call.
void Scene::Flush() {
    // Bounded so that a hook that keeps respawning cannot hang the frame.
    for (int pass = 0; pass < 64 && FlushOnce(); ++pass) {
    }
}

// Visiting roots is enough, since Destroy flags the descendants too.
void Scene::DestroyNonPersistent() {
    for (const auto& o : objects_)
        if (!o->parent_ && !o->persistent_) Destroy(*o);
}

void Scene::Clear() {
    for (const auto& o : objects_)
        if (!o->parent_) Destroy(*o);
    Flush();
    // Frees what the bounded Flush may have left, without running its hooks.
    objects_.clear();
    behaviours_.clear();
    pendingBehaviours_.clear();
    unstarted_.clear();
}

}  // namespace engine
