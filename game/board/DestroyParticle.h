#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace taptail {

// Removes a short-lived effect a while after it appeared.
class DestroyParticle : public engine::Behaviour {
  public:
    // Seconds of game time (the name is the board data's).
    float timeToDestoy = 1;

  protected:
    void Start() override;

  private:
    engine::Routine DestroyLater(float seconds);
};

}  // namespace taptail
