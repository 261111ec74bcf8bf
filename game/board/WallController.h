#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// A wall: the head hitting it ends the run, in smoke on the land chapters and in a splash on the
// water ones.
class WallController : public engine::Behaviour {
  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
