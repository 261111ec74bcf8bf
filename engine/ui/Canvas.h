#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Engine;

// The root of a screen-space user interface. Its children are laid out in
// reference units (a 1080 x 1920 portrait screen by default, origin at the
// bottom-left, y up) and scaled to the screen, which is the main camera's
// pixels (540 x 960 without a camera). The scale matches the width, the
// height or a blend of the two in log space, so a layout keeps its shape
// on screens of other shapes.
class Canvas : public Component {
  public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};
    static constexpr Vec2 kDefaultScreen{540, 960};

    Vec2 referenceResolution = kReferenceResolution;
    // 0 follows the width, 1 the height.
    float matchWidthOrHeight = 0;
    // Canvases with a higher order are drawn over and hit before lower ones.
    int sortingOrder = 0;

    // Screen pixels per reference unit.
    static float ScaleFactor(Vec2 screen, Vec2 reference, float matchWidthOrHeight);
    // The pixels the user interface covers: the main camera's.
    static Vec2 ScreenSizeOf(const Engine& engine);

    Vec2 screenSize() const;
    float scaleFactor() const;
    // Screen pixels (y down) to reference units (y up).
    Vec2 ScreenToCanvas(Vec2 screen) const;
};

}  // namespace engine
