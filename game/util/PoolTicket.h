#pragma once

#include "engine/scene/Component.h"

namespace taptail {

// Carried by every object a pool serves. It keeps an object from being
// listed idle twice, and numbers its handouts so that a timed return that
// is late (the object came back early and went out again) leaves it alone.
class PoolTicket final : public engine::Component {
  public:
    bool idle = false;
    unsigned handouts = 0;
};

}  // namespace taptail
