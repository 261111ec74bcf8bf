#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// A helmet pickup: the next rock the snake hits breaks instead of ending the run.
class HelmetController : public engine::Behaviour {
  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
