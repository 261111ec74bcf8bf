#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws one sprite at its object's placement. The sprite is named by its
// resource path, sheet folders first ("Snake/Skin0/dau"); renderers are
// drawn by sorting layer, then by sortingOrder, lower first.
class SpriteRenderer : public Component {
  public:
    std::string sprite;
    // A picture made at run time, drawn instead of the named one.
    std::shared_ptr<const PixelImage> texture;
    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool enabled = true;
    bool flipX = false;
    bool flipY = false;
    // Drawn size in world units before the object's scale.
    Vec2 size{1, 1};

    // The sprite's own name, without its sheet folders ("dau").
    std::string_view spriteName() const;
    // Whether a draw would show anything.
    bool isVisible() const;
    // Shows the picture: its name, and its own pixels when it was made at run time.
    void SetSprite(const Sprite& picture) {
        sprite = picture.name;
        texture = picture.pixels;
    }
};

}  // namespace engine
