#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace taptail {

// Lays the active children of its element out in rows of `columns` cells,
// centred, top row first, in child order (a panel whose buttons are made
// at run time). Runs after every frame's updates, so new children find
// their cell before they are drawn.
class GridLayout : public engine::Behaviour {
  public:
    int columns = 4;
    engine::Vec2 cellSize{200, 200};
    // Where the top row's centre sits, from the element's centre.
    float top = 0;

    void Arrange();

  protected:
    void LateUpdate() override { Arrange(); }
};

}  // namespace taptail
