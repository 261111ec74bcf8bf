/*
 * Flattens the scene's user interface into one list, back to front. Collect finds the top-most
 * layout nodes, sorts them by canvas order and walks each depth first, handing the clip rectangle
 * of the masks down the tree. The entries point at live objects and components without owning
 * them.
 */
#include "engine/ui/UiGraphics.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsLayoutNode(const GameObject& object) {
    return object.GetComponent<RectTransform>() || object.GetComponent<Canvas>();
}

// The top-most layout nodes under the object, in hierarchy order.
void FindLayoutRoots(GameObject& object, std::vector<GameObject*>& roots) {
    if (!object.activeInHierarchy()) return;
    // The search stops here because CollectFrom walks everything below a root; going on would list
    // nested elements twice.
    if (IsLayoutNode(object)) {
        roots.push_back(&object);
        return;
    }
    for (GameObject* child : object.children()) FindLayoutRoots(*child, roots);
}

// Only roots are sorted, so a canvas nested under another layout node keeps its place in the
// hierarchy whatever its order. A root without a canvas counts as 0.
int SortingOrderOf(const GameObject& root) {
    const Canvas* canvas = root.GetComponent<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

std::optional<UiRect> ClipTo(const std::optional<UiRect>& clip, const UiRect& rect) {
    if (!clip) return rect;
    return UiRect{{std::max(clip->min.x, rect.min.x), std::max(clip->min.y, rect.min.y)},
                  {std::min(clip->max.x, rect.max.x), std::min(clip->max.y, rect.max.y)}};
}

// Strict comparisons: a graphic that merely shares an edge with the clip has nothing to show and
// is left out.
bool Touches(const std::optional<UiRect>& clip, const UiRect& rect) {
    return !clip || (rect.min.x < clip->max.x && rect.max.x > clip->min.x &&
                     rect.min.y < clip->max.y && rect.max.y > clip->min.y);
}

// The clip is passed by value, so a mask narrows it for its own subtree and not for its siblings.
void CollectFrom(GameObject& object, Vec2 screen, std::optional<UiRect> clip,
                 std::vector<UiGraphic>& out) {
    if (!object.activeInHierarchy()) return;
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        Image* image = object.GetComponent<Image>();
        Text* text = object.GetComponent<Text>();
        const bool masks = object.GetComponent<RectMask>() != nullptr;
        if ((image && image->enabled) || (text && text->enabled) || masks) {
            const UiPlacement placed = rect->ScreenPlacement(screen);
            if (Touches(clip, placed.screenRect)) {
                const float alpha = CanvasGroup::EffectiveAlpha(object);
                if (image && image->enabled)
                    out.push_back({&object, image, nullptr, placed.screenRect, placed.screenScale,
                                   alpha, clip});
                if (text && text->enabled)
                    out.push_back({&object, nullptr, text, placed.screenRect, placed.screenScale,
                                   alpha, clip});
            }
            // Narrowed after the element's own graphics are listed, so a mask clips its children
            // but not its own image. Children are visited even when their parent is out of sight,
            // since they may reach beyond its rectangle.
            if (masks) clip = ClipTo(clip, placed.screenRect);
        }
    }
    for (GameObject* child : object.children()) CollectFrom(*child, screen, clip, out);
}

}  // namespace

std::vector<UiGraphic> UiGraphics::Collect(const Scene& scene) {
    std::vector<GameObject*> roots;
    for (GameObject* object : scene.Roots()) FindLayoutRoots(*object, roots);
    // The sort must be stable to keep canvases of equal order in hierarchy order.
    std::stable_sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) {
        return SortingOrderOf(*a) < SortingOrderOf(*b);
    });
    // One camera lookup for the whole user interface.
    const Vec2 screen = Canvas::ScreenSizeOf(scene.engine());
    std::vector<UiGraphic> graphics;
    for (GameObject* root : roots) CollectFrom(*root, screen, std::nullopt, graphics);
    return graphics;
}

}  // namespace engine
