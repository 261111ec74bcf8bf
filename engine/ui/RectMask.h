#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the images and texts under its element to the element's rectangle,
// for drawing and for hits alike: a scrolling list shows and takes touches
// only inside its viewport. Nested masks clip to their overlap.
class RectMask : public Component {};

}  // namespace engine
