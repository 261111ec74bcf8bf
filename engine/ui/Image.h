#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// A picture of the user interface (HUD slots, icons, buttons), drawn in
// screen space so it stays put while the camera moves. With a RectTransform
// it fills the element's rectangle; without one it is drawn at its own size
// centred on screenPosition (camera pixels, origin top-left, y down).
class Image : public Component {
  public:
    // Resource name of the picture; empty shows nothing but can still be hit.
    std::string sprite;
    // A picture made at run time, drawn instead of the named one.
    std::shared_ptr<const PixelImage> texture;
    bool enabled = true;
    Vec2 screenPosition;
    Color color = Color::White();
    // Whether the event system finds this element under a pointer.
    bool raycastTarget = true;

    bool isVisible() const { return enabled && (!sprite.empty() || texture); }
    // Shows the picture: its name, and its own pixels when it was made at run time.
    void SetSprite(const Sprite& picture) {
        sprite = picture.name;
        texture = picture.pixels;
    }
};

}  // namespace engine
