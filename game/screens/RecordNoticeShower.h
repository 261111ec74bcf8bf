#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// Shows the player record's notices (progress restored or lost, saves
// failing) one at a time in the notice popup, as soon as it is free.
class RecordNoticeShower : public engine::Behaviour {
  protected:
    void Update() override;
};

}  // namespace taptail
