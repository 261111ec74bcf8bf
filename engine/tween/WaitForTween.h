#pragma once

#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A routine wait that ends once the tween has completed or been killed.
class WaitForTween final : public Awaitable<WaitForTween> {
  public:
    explicit WaitForTween(TweenHandle tween) : tween_(tween) {}
    bool Done(Engine&) override { return !tween_.IsActive(); }

  private:
    TweenHandle tween_;
};

}  // namespace engine
