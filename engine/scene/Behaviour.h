#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Collider2D;

// Base of game code attached to scene objects. The scene drives the hooks
// from one place, so each runs when documented and Awake and Start never
// run twice:
//  - Awake: once, when the object is first active in the hierarchy (after
//    a whole instantiated tree exists), even if the behaviour is disabled.
//  - OnEnable / OnDisable: whenever it becomes live or stops being live
//    (object active in hierarchy and behaviour enabled).
//  - Start: once, before the first fixed update or update after it is live.
//  - FixedUpdate each fixed step, Update and LateUpdate each frame, while live.
//  - OnTriggerEnter2D / OnTriggerExit2D after the physics step, for
//    colliders on this object (also while disabled, as trigger owners expect).
//  - OnDestroy: once, at the end of the frame in which it was destroyed.
// Hooks must not destroy objects synchronously or touch the physics world
// directly: Scene::Destroy and component setters defer the structural work.
class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const {
        return enabled_ && awoken_ && !IsDestroyed() && gameObject().activeInHierarchy();
    }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  private:
    friend class Scene;

    void OnAttached() final;
    void OnActivated() final;
    void OnDeactivated() final;
    void OnDetached() final;
    void RefreshLive();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
