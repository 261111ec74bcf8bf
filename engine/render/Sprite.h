#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/PixelImage.h"

namespace engine {

// A picture's nine-cell border in pixels: how far the fixed edge drawing
// reaches in from each side.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A picture as layout and mesh code see it: where it lies in its texture
// (pixels, y up from the texture's bottom), its border and its pivot. The
// shipped pictures' pixels are drawn later through the atlas under `name`;
// a picture made at run time carries its own.
struct Sprite {
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    std::string name;
    Rect textureRect;
    // Where the visible picture starts inside textureRect (trimmed pictures).
    Vec2 textureRectOffset;
    // 0 by 0 when the sprite has no texture.
    Vec2 textureSize;
    SpriteBorder border;
    // Pixels from the rectangle's lower-left corner.
    Vec2 pivot;
    float pixelsPerUnit = 100;
    // The pixels of a picture made while the game runs (a screenshot, a
    // downloaded avatar), drawn from a texture of its own since the atlas is
    // packed once; none for the shipped pictures.
    std::shared_ptr<const PixelImage> pixels;

    bool hasTexture() const { return textureSize.x > 0 && textureSize.y > 0; }
    // The picture's size in world units.
    Vec2 boundsSize() const {
        return {textureRect.width / pixelsPerUnit, textureRect.height / pixelsPerUnit};
    }

    // A picture that fills its own texture, pivot at the centre.
    static Sprite Whole(std::string name, Vec2 pixels, SpriteBorder border = {},
                        float pixelsPerUnit = 100) {
        Sprite sprite;
        sprite.name = std::move(name);
        sprite.textureRect = {0, 0, pixels.x, pixels.y};
        sprite.textureSize = pixels;
        sprite.border = border;
        sprite.pivot = pixels / 2;
        sprite.pixelsPerUnit = pixelsPerUnit;
        return sprite;
    }
};

}  // namespace engine
