#pragma once

namespace engine {
class SpriteRenderer;
}

namespace taptail {

// The sprite helpers' size queries for a renderer's current sprite (by its
// shipped picture), and colour channel changes on the renderer.
class SpriteRendererHelper {
  public:
    static float GetWidth(const engine::SpriteRenderer& renderer);
    static float GetHeight(const engine::SpriteRenderer& renderer);
    static float GetWidthInPixels(const engine::SpriteRenderer& renderer);
    static float GetHeightInPixels(const engine::SpriteRenderer& renderer);

    static void SetRGB(engine::SpriteRenderer& renderer, float r, float g, float b);
    static void SetAlpha(engine::SpriteRenderer& renderer, float a);
};

}  // namespace taptail
