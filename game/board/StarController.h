#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace taptail {

// A star: what a level is played for. Collecting one scores, opens the end
// point (through the level flow) and sends a copy flying to its HUD slot.
class StarController : public engine::Behaviour {
  public:
    engine::Prefab starEffectPref;

    // Collects this star; a star already collected is left alone.
    void EatStar();

  protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
