/*
 * Makes pixel images in code or from the renderer's last frame, and wraps them as sprites that
 * share ownership of their pixels.
 */
#include "game/util/TextureHelper.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace taptail {

engine::PixelImage TextureHelper::GetTransparentPixel() {
    return engine::PixelImage(1, 1, 0x00000000);
}

engine::PixelImage TextureHelper::GetScreenshot(engine::Renderer& renderer) {
    engine::PixelImage frame;
    if (!renderer.ReadPixels(frame) || frame.empty()) {
        engine::Log::Error("Cannot take a screenshot: the renderer keeps no pixels");
        return {};
    }
    // Alpha is the low byte, so 0x11223300 becomes 0x112233ff with its colour unchanged.
    for (std::uint32_t& pixel : frame.pixels) pixel |= 0xffu;
    return frame;
}

engine::Sprite TextureHelper::ToSprite(engine::PixelImage texture, std::string name) {
    if (texture.empty()) {
        engine::Sprite none;
        none.name = std::move(name);
        return none;
    }
    engine::Sprite sprite = engine::Sprite::Whole(
        std::move(name), {static_cast<float>(texture.width), static_cast<float>(texture.height)});
    // Moves the pixels without copying them; this must follow the reads of width and height above.
    sprite.pixels = std::make_shared<const engine::PixelImage>(std::move(texture));
    return sprite;
}

}  // namespace taptail
