#pragma once

#include <optional>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class GameObject;
class Image;
class Scene;
class Text;

// One enabled image or text label laid out by a RectTransform.
struct UiGraphic {
    GameObject* object = nullptr;
    // Exactly one of the two is set.
    Image* image = nullptr;
    Text* text = nullptr;
    UiRect screenRect;
    // Screen pixels per reference unit here.
    float screenScale = 1;
    // The canvas groups' alpha, to multiply into the graphic's own colour.
    float groupAlpha = 1;
    // Screen pixels the graphic may cover, set under a RectMask.
    std::optional<UiRect> clip;
};

// The laid-out user interface in drawing order, so drawing and hit testing
// agree on what is on top: canvases by sorting order (ties in hierarchy
// order), each depth first, an object's image before its
// text. Inactive objects and disabled graphics are left out, and so are
// graphics wholly outside their RectMask.
class UiGraphics {
  public:
    static std::vector<UiGraphic> Collect(const Scene& scene);
};

}  // namespace engine
