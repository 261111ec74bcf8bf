#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/util/PrefabPool.h"

namespace taptail {

// The board's pool of short-lived effects. Its container "ObjectPool" goes
// with the scene.
class ObjectPool final : public PrefabPool {
  public:
    // Passed as time for objects that stay until returned.
    static constexpr float NoReturn = -1;

    ObjectPool();

    // The pool made last, or null.
    static ObjectPool* instance() { return instance_.Get(); }

    // An object of the kind (see PrefabPool::TakeObject). With a time of 0
    // or more it comes back on its own after that many seconds of real time,
    // unless it was returned earlier (and maybe handed out again) meanwhile.
    engine::GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled,
                                         float time);

  protected:
    void Awake() override;

  private:
    engine::Routine ReturnAfter(engine::Ref<engine::GameObject> object, unsigned handout,
                                float seconds);

    static inline engine::Ref<ObjectPool> instance_;
};

}  // namespace taptail
