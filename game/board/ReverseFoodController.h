#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// Food that also flips the side taps turn the snake to.
class ReverseFoodController : public engine::Behaviour {
public:
    bool isEaten = false;
};

}  // namespace taptail
