#pragma once

#include "engine/scene/Behaviour.h"
#include "game/util/SceneInstance.h"

namespace taptail {

// Base of managers that belong to one scene (class ToolkitManager : public
// SimpleSingleton<ToolkitManager>): Instance() is the first live one in the
// scene, or null. It never creates one and does not keep it across loads.
template <class T>
class SimpleSingleton : public engine::Behaviour {
  public:
    static T* Instance() { return _instance.GetOrFind(); }

  private:
    static inline SceneInstance<T> _instance;
};

}  // namespace taptail
