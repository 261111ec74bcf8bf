#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// A diamond: collected for good; the board reset does not bring it back.
class DiamondController : public engine::Behaviour {
  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
