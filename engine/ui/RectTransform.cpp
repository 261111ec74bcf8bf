/*
 * Resolves an element by recursing up to its canvas, then laying out each level from its parent's
 * result on the way back. Rectangles stay in unscaled layout coordinates while scale and offset
 * accumulate beside them, so anchors are worked out against the parent's unscaled rectangle. Only
 * the final placement applies that map, converts to pixels and flips y. Nothing is cached, so each
 * query repeats the walk.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A rectangle in the layout frame of one element, and the map x * scale +
// offset from that frame to the canvas's reference units; the map folds in
// the local scales of the element and its ancestors.
struct Layout {
    UiRect rect;
    Vec2 scale{1, 1};
    Vec2 offset;
    // Reference units to screen pixels.
    float pixelsPerUnit = 1;
    float screenHeight = 0;

    UiRect Mapped() const {
        return {{rect.min.x * scale.x + offset.x, rect.min.y * scale.y + offset.y},
                {rect.max.x * scale.x + offset.x, rect.max.y * scale.y + offset.y}};
    }
};

Layout RootLayout(Vec2 screen, const Canvas* canvas) {
    const float pixelsPerUnit =
        canvas
            ? Canvas::ScaleFactor(screen, canvas->referenceResolution, canvas->matchWidthOrHeight)
            : Canvas::ScaleFactor(screen, Canvas::kReferenceResolution, 0);
    Layout layout;
    // The root covers the screen, not the reference size: 540 x 1200 pixels at 0.5 pixels per unit
    // give 1080 x 2400 units.
    layout.rect = {{0, 0}, screen / pixelsPerUnit};
    layout.pixelsPerUnit = pixelsPerUnit;
    layout.screenHeight = screen.y;
    return layout;
}

const GameObject* LayoutParent(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o->GetComponent<RectTransform>() || o->GetComponent<Canvas>()) return o;
    return nullptr;
}

Layout LayoutOf(const GameObject& object, Vec2 screen) {
    // A canvas starts a new root wherever it sits; its own RectTransform and its ancestors do not
    // affect its rectangle.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) return RootLayout(screen, canvas);
    const GameObject* parentObject = LayoutParent(object);
    const Layout parent =
        parentObject ? LayoutOf(*parentObject, screen) : RootLayout(screen, nullptr);
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return parent;

    const Vec2 parentSize = parent.rect.size();
    const Vec2 boxMin{parent.rect.min.x + rt->anchorMin.x * parentSize.x,
                      parent.rect.min.y + rt->anchorMin.y * parentSize.y};
    const Vec2 boxMax{parent.rect.min.x + rt->anchorMax.x * parentSize.x,
                      parent.rect.min.y + rt->anchorMax.y * parentSize.y};
    // With equal anchors the box has no size and sizeDelta is the whole size; with anchors 0 and
    // 1, a sizeDelta of -20 makes the element 20 units smaller than its parent.
    const Vec2 size = boxMax - boxMin + rt->sizeDelta;
    const Vec2 pivotAt{boxMin.x + (boxMax.x - boxMin.x) * rt->pivot.x + rt->anchoredPosition.x,
                       boxMin.y + (boxMax.y - boxMin.y) * rt->pivot.y + rt->anchoredPosition.y};
    const Vec2 min{pivotAt.x - size.x * rt->pivot.x, pivotAt.y - size.y * rt->pivot.y};

    // Own scale about the pivot, then the parent's map.
    const Vec3 local = object.transform().localScale();
    Layout layout = parent;
    layout.rect = {min, min + size};
    layout.scale = {parent.scale.x * local.x, parent.scale.y * local.y};
    // Chosen so that the pivot stays put: under an identity parent, a pivot at 100 with local
    // scale 2 gives an offset of 100 * (1 - 2) = -100, and 100 * 2 - 100 is 100 again.
    layout.offset = {parent.offset.x + pivotAt.x * (1 - local.x) * parent.scale.x,
                     parent.offset.y + pivotAt.y * (1 - local.y) * parent.scale.y};
    return layout;
}

}  // namespace

UiPlacement RectTransform::ScreenPlacement(Vec2 screen) const {
    const Layout layout = LayoutOf(gameObject(), screen);
    const UiRect units = layout.Mapped();
    // A negative scale mirrors the corners; the rectangle stays ordered.
    const float left = std::min(units.min.x, units.max.x) * layout.pixelsPerUnit;
    const float right = std::max(units.min.x, units.max.x) * layout.pixelsPerUnit;
    const float bottom = std::min(units.min.y, units.max.y) * layout.pixelsPerUnit;
    const float top = std::max(units.min.y, units.max.y) * layout.pixelsPerUnit;
    // Flipping y makes the upper edge the smaller value, so top goes into min and the rectangle
    // stays ordered for Contains.
    return {{{left, layout.screenHeight - top}, {right, layout.screenHeight - bottom}},
            layout.pixelsPerUnit * std::abs(layout.scale.y)};
}

UiRect RectTransform::ScreenRect() const {
    return ScreenPlacement(Canvas::ScreenSizeOf(engine())).screenRect;
}

float RectTransform::ScreenScale() const {
    return ScreenPlacement(Canvas::ScreenSizeOf(engine())).screenScale;
}

}  // namespace engine
