#pragma once

#include "engine/core/Object.h"

namespace engine {

class Engine;
class GameObject;
class Scene;
class Transform;

// Anything attached to a scene object. Engine components (bodies, colliders,
// renderers) hear about activation through the protected hooks; game code
// derives from Behaviour instead.
class Component : public Object {
  public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    bool IsDestroyed() const { return destroyed_; }

  protected:
    // Called right after the component was added to its object.
    virtual void OnAttached() {}
    // The component became live (its object is active in the hierarchy) or
    // stopped being live. Behaviours add their own enabled switch on top.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    // The object is being destroyed; called once, after OnDeactivated.
    virtual void OnDetached() {}

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool destroyed_ = false;
    bool live_ = false;
};

}  // namespace engine
