#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// A spinning sign, shown while taps turn the snake left.
class ReverseSymbolController : public engine::Behaviour {
  public:
    // Per frame, not per second.
    static constexpr float kDegreesPerFrame = 5;

  protected:
    void Update() override;
};

}  // namespace taptail
