#pragma once

#include "engine/scene/Behaviour.h"

namespace taptail {

// A piece of food on the board.
class FoodController : public engine::Behaviour {
public:
    bool isEaten = false;
};

}  // namespace taptail
