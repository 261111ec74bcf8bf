#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// A picture of the user interface (HUD slots, icons). It is placed in
// screen pixels (origin top-left, y down) rather than in the world, so it
// stays put while the camera moves.
class Image : public Component {
  public:
    // Resource name of the picture; empty shows nothing.
    std::string sprite;
    bool enabled = true;
    Vec2 screenPosition;
    Color color = Color::White();

    bool isVisible() const { return enabled && !sprite.empty(); }
};

}  // namespace engine
