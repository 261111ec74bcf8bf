#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// A forced turn: the head crossing it turns to a fixed side, whatever side
// taps turn to, as soon as the turn limits allow.
class TurnDirectionController : public engine::Behaviour {
  public:
    bool isRight = true;

  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
