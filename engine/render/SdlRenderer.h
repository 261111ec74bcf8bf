#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Drawing through an SDL_Renderer; the window and offscreen backends differ
// only in where the renderer draws. SDL's draw batching stays on.
class SdlRenderer : public Renderer {
  public:
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // False when the backend could not be made; it then draws nothing.
    bool isReady() const { return renderer_ != nullptr; }
    int width() const override;
    int height() const override;

    TextureId CreateTexture(const PixelImage& image) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteQuad& quad) override;
    void DrawText(std::string_view text, Vec2 position, float pixelHeight, Color color,
                  TextAlign align) override;
    // 0 without a font, as nothing is drawn then.
    float TextWidth(std::string_view text, float pixelHeight) override;
    void FillRect(PixelRect rect, Color color) override;
    void OutlineRect(PixelRect rect, Color color) override;
    void FillCircle(Vec2 center, float radius, Color color) override;
    void DrawTriangles(TextureId texture, std::span<const MeshVertex> vertices,
                       std::span<const int> indices, std::string_view label) override;
    void SetClip(std::optional<PixelRect> rect) override;

    // The TrueType font of texts; a missing file logs once and texts are skipped.
    void SetFontPath(std::string path);
    static const char* DefaultFontPath();

  protected:
    SdlRenderer();
    // Takes ownership of the renderer; sets the hints every backend shares.
    void Adopt(SDL_Renderer* renderer);
    static void SetCommonHints();
    // Frees textures, fonts and the renderer; owners of the render target
    // call it before they free the target.
    void DestroyRenderer();
    // The current target's pixels, or false.
    bool ReadTarget(PixelImage& out);
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    TTF_Font* FontFor(int pixelHeight);
    SDL_Texture* TextTexture(std::string_view text, int pixelHeight);
    void ReleaseTextCache();
    // The fonts and the lines drawn with them.
    void CloseFonts();
    void SetDrawColor(Color color);

    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    std::string fontPath_;
    bool fontFailureLogged_ = false;
    bool ttfStarted_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, SDL_Texture*> textCache_;
};

}  // namespace engine
