#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace engine {

struct TriggerEvent {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool enter = true;
};

class PhysicsWorld {
public:
    void Step(float) {}
    std::vector<TriggerEvent> TakeTriggerEvents() { return {}; }
};

}  // namespace engine
