#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// A mountain: the head hitting it ends the run in smoke.
class MountainController : public engine::Behaviour {
  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
