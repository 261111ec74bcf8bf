#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// Lets an effect's animation remove the effect when it is done.
class DestroyPref : public engine::Behaviour {
  public:
    void Destroy();
};

}  // namespace taptail
