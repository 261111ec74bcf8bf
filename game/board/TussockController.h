#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// Tall grass: the snake hides and stands still in it until the next tap.
class TussockController : public engine::Behaviour {
  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
