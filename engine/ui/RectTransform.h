#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Where an element is laid out on screen, and at what scale.
struct UiPlacement {
    UiRect screenRect;  // screen pixels, origin top-left, y down
    float screenScale = 1;
};

// The rectangle of a user interface element, relative to the rectangle of
// its nearest ancestor with a RectTransform or a Canvas (objects between
// without one are passed over). Values are in the canvas's reference units
// with y up; anchors and pivot are fractions of the parent's rectangle and
// of the element's own, (0, 0) the bottom-left corner:
//  - the anchors mark a box in the parent (equal anchors mark a point);
//  - the element's size is the anchor box's size plus sizeDelta;
//  - its pivot sits at the anchor box's pivot point plus anchoredPosition.
// The object's local scale (x, y) scales the element and its children
// about the pivot. Rotation is not applied. An element outside any canvas
// is laid out on a default one covering the screen.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // The laid-out rectangle in screen pixels (origin top-left, y down).
    UiRect ScreenRect() const;
    // Screen pixels per reference unit of this element, its and its
    // ancestors' vertical scale included (text heights follow it).
    float ScreenScale() const;
    // Both of the above from one layout pass on a screen of the given size
    // (Canvas::ScreenSizeOf), for callers that lay out many elements at once.
    UiPlacement ScreenPlacement(Vec2 screen) const;
};

}  // namespace engine
