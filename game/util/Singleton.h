#pragma once

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/util/SceneInstance.h"
#include "game/util/TypeName.h"

namespace taptail {

// Base of the managers that live for the whole process:
//   class StatsManager : public Singleton<StatsManager> { ... };
// The first instance wins and survives scene loads; a copy brought in later
// by a scene destroys its own object. Instance() makes the manager on demand
// when no scene provides one.
//
// Awake is final so that no manager can forget the registration: put the
// manager's own wake-up work in OnSingletonAwake(), which runs once, only on
// the instance that survives (never on a copy that is about to go).
template <class T>
class Singleton : public engine::Behaviour {
  public:
    static T* Instance() {
        if (T* instance = _instance.GetOrFind()) return instance;
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) {
            engine::Log::Error("No engine to create " + TypeName::Of<T>() + " in");
            return nullptr;
        }
        engine::GameObject& object = engine->scene().CreateObject(TypeName::Of<T>());
        T& instance = object.template AddComponent<T>();
        _instance.Register(instance);
        object.DontDestroyOnLoad();
        return &instance;
    }

    // True while an instance is registered and alive.
    static bool IsActive() { return _instance.Get() != nullptr; }

  protected:
    virtual void OnSingletonAwake() {}

    void Awake() final {
        T& self = static_cast<T&>(*this);
        if (!_instance.Get()) _instance.Register(self);
        if (_instance.Get() != &self) {
            scene().Destroy(gameObject());
            return;
        }
        gameObject().DontDestroyOnLoad();
        OnSingletonAwake();
    }

  private:
    static inline SceneInstance<T> _instance;
};

}  // namespace taptail
