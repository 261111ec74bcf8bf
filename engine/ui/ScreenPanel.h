#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// A plain colour over the whole output (scene fades, dimmers), drawn after
// every other part of the frame, bars included.
class ScreenPanel : public Component {
  public:
    Color color{0, 0, 0, 1};
    bool enabled = true;

    bool isVisible() const { return enabled && color.a > 0; }
};

}  // namespace engine
