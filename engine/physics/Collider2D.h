#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Base of trigger areas. (Filled in by the physics module.)
class Collider2D : public Component {
public:
    ~Collider2D() override = default;
};

}  // namespace engine
