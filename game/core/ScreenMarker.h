#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// Keeps a marker of the user interface over a point of the board: its
// first child (the picture, anchored at the canvas's bottom-left corner)
// follows where the object's world position shows on screen, and pulses.
class ScreenMarker : public engine::Behaviour {
  public:
    static constexpr float kPulse = 0.12f;
    static constexpr float kPulsePerSecond = 4;

  protected:
    void LateUpdate() override;
};

}  // namespace taptail
