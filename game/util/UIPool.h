#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/util/PrefabPool.h"

namespace taptail {

// The pool of UI pieces. Its container "UIPool" survives scene loads, so
// idle pieces are not lost with the scene that used them.
class UIPool final : public PrefabPool {
  public:
    UIPool() : PrefabPool("UIPool", true) {}

    // The pool made last, or null.
    static UIPool* instance() { return instance_.Get(); }

    // An object of the kind (see PrefabPool::TakeObject); the caller returns it.
    engine::GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled) {
        return TakeObject(objectType, onlyPooled);
    }

  protected:
    void Awake() override { instance_ = this; }

  private:
    static inline engine::Ref<UIPool> instance_;
};

}  // namespace taptail
