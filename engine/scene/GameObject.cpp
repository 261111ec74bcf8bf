/*
 * Keeps an object's place in the tree, its components and its active state in step. SetActive and
 * SetParent both end in UpdateActiveInHierarchy, which passes a change to the components through
 * SetLive and then on to the children. While the scene is building, the flags change but no
 * activation hooks run from here.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    scene_.Changed();
}

Engine& GameObject::engine() const {
    return scene_.engine();
}

void GameObject::Remember(const std::type_info& type, const Component* component,
                          void* found) const {
    for (Lookup& lookup : lookups_)
        if (lookup.type == &type) {
            // One slot per type: a newer result overwrites the older one.
            lookup = {&type, component, found};
            return;
        }
    lookups_.push_back({&type, component, found});
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    scene_.Changed();
    Component& c = *component;
    // The owner is set before any hook runs, since gameObject() dereferences it.
    c.owner_ = this;
    components_.push_back(std::move(component));
    // A new component can change the answer to an earlier lookup.
    lookups_.clear();
    c.OnAttached();
    if (activeInHierarchy_ && !destroyed_ && !scene_.building()) SetLive(c, true);
}

void GameObject::SetLive(Component& component, bool live) {
    if (component.live_ == live || component.destroyed_) return;
    // Set before the hook, so a nested call with the same value returns at once instead of running
    // the hook twice.
    component.live_ = live;
    if (live)
        component.OnActivated();
    else
        component.OnDeactivated();
}

void GameObject::SetActive(bool active) {
    scene_.Changed();
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    const bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
    // Children depend on this object only through activeInHierarchy_, so without a change here the
    // whole subtree can be skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!scene_.building() && !destroyed_) {
        // Indexes, not iterators: a hook may add components.
        for (std::size_t i = 0; i < components_.size(); ++i) SetLive(*components_[i], now);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy();
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    scene_.Changed();
    // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
    // walks up parent_ endless.
    if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(*this))) return;
    // World values are read before the parent changes, because they depend on it.
    const Vec3 worldPosition = transform_.position();
    const float worldRotation = transform_.rotationZ();
    const Vec3 worldScale = transform_.lossyScale();

    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (worldPositionStays) {
        const Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 2 gives a local 3; a parent scale of 0 keeps
        // the world value instead of dividing by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.localScale_ = {div(worldScale.x, parentScale.x),
                                  div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)};
        transform_.SetRotationZ(worldRotation);
        transform_.SetPosition(worldPosition);
    } else {
        transform_.Touch();
    }
    UpdateActiveInHierarchy();
}

void GameObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
    scene_.Changed();
}

void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    // The flag sits on the root and persistent() reads it there, so it holds for the whole tree,
    // and an object moved under another root follows that one.
    root->persistent_ = true;
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->persistent_;
}

void GameObject::MarkDestroyed() {
    scene_.Changed();
    if (destroyed_) return;
    // Only flags are set here, down through the children; nothing is freed and no hook runs.
    destroyed_ = true;
    for (GameObject* child : children_) child->MarkDestroyed();
}

}  // namespace engine
