/*
 * Turns activity changes of an object into behaviour hooks. The first activation runs Awake, then
 * RefreshLive compares the wanted state with enabledCalled_ so that OnEnable and OnDisable
 * alternate. Routines go to the engine's scheduler with this behaviour as owner.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Behaviour::OnAttached() {
    scene().Register(*this);
}

void Behaviour::OnActivated() {
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    RefreshLive();
}

void Behaviour::OnDeactivated() {
    RefreshLive();
    // Routines end with their object's activity, as in the engines we mirror.
    StopAllRoutines();
}

void Behaviour::OnDetached() {
    OnDestroy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (awoken_) RefreshLive();
}

void Behaviour::RefreshLive() {
    // A flagged object stays active in the hierarchy, so the destroyed test is what brings
    // OnDisable on removal.
    const bool live = enabled_ && gameObject().activeInHierarchy() && !gameObject().IsDestroyed();
    if (live == enabledCalled_) return;
    // Stored before the hook, so a SetEnabled call inside OnEnable compares against the new state.
    enabledCalled_ = live;
    if (live)
        OnEnable();
    else
        OnDisable();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy() || IsDestroyed()) return {};
    return engine().routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    engine().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    engine().routines().StopAll(this);
}

}  // namespace engine
