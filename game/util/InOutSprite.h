#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace taptail {

// A full-frame cover with a rectangular hole (the level's opening
// transition). Sizes are local units; the hole's position is its offset
// from the frame's centre. The renderer draws the frame's border picture
// around the hole and crops the hole where it runs past the frame.
class InOutSprite : public engine::Component {
  public:
    std::string sprite;
    engine::Vec2 outerSize{10, 10};
    engine::Vec2 innerSize{5, 5};
    engine::Vec2 innerPosition;

    // The hole's size as one number: the mean of its width and height.
    float InnerSize() const;
    // Makes the hole a square of that side; negative values (and NaN) close it.
    void SetInnerSize(float size);
};

}  // namespace taptail
