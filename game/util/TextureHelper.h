#pragma once

#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"

namespace engine {
class Renderer;
}

namespace taptail {

// Small textures made in code.
class TextureHelper {
  public:
    // One fully transparent pixel.
    static engine::PixelImage GetTransparentPixel();
    // The renderer's last finished frame at its output size, every pixel
    // opaque (the screen has no alpha); call it after the frame is drawn.
    // Empty, with a log line, when the backend keeps no pixels.
    static engine::PixelImage GetScreenshot(engine::Renderer& renderer);
    // A sprite of the whole texture with its pivot at the centre, holding the
    // pixels: shown through Image or SpriteRenderer SetSprite, it draws them.
    // An empty texture gives a sprite without texture.
    static engine::Sprite ToSprite(engine::PixelImage texture, std::string name);
};

}  // namespace taptail
