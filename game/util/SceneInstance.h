#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace taptail {

// The registry behind the singleton bases: one registered component of type
// T, which reads as absent once it is destroyed or flagged for destruction
// (a destroyed manager must not be handed out during the rest of its frame).
template <class T>
class SceneInstance {
  public:
    T* Get() const {
        T* instance = registered_.Get();
        return (instance && !instance->gameObject().IsDestroyed()) ? instance : nullptr;
    }

    void Register(T& instance) { registered_ = &instance; }

    // The registered instance, else the first live T in the current scene
    // (registered from then on), else null.
    T* GetOrFind() {
        if (T* instance = Get()) return instance;
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) return nullptr;
        if (T* found = engine->scene().template FindObjectOfType<T>()) Register(*found);
        return Get();
    }

  private:
    engine::Ref<T> registered_;
};

}  // namespace taptail
