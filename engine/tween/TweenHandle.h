#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

// A long-lived reference to a tween: safe to use in any later frame, after
// the tween has ended and been dropped too (it then reads as inactive).
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : tween_(tween) {}  // NOLINT: factories' results convert

    bool IsActive() const {
        const Tween* t = tween_.Get();
        return t && t->IsActive();
    }
    void Kill(bool complete = false) {
        if (Tween* t = tween_.Get()) t->Kill(complete);
    }
    void Complete() {
        if (Tween* t = tween_.Get()) t->Complete();
    }
    Tween* get() const { return tween_.Get(); }

  private:
    Ref<Tween> tween_;
};

}  // namespace engine
