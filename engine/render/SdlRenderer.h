#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/StaticLayer.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlStretchedCopies;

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
    TextureId CreateTexture(int width, int height) override;
    void UpdateTexture(TextureId texture, int top, const PixelImage& band) override;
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
    // Keeps the frame's unchanging first calls drawn in a layer of the
    // output's pixel format (see StaticLayer); for SDL's software renderer,
    // where drawing them again costs most of a frame.
    void KeepStaticLayer(std::uint32_t outputFormat);
    // Draws what the frame has held back for the layer; owners call it
    // first in EndFrame.
    void FinishFrame();
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    TTF_Font* FontFor(int pixelHeight);
    SDL_Texture* TextTexture(std::string_view text, int pixelHeight);
    void ReleaseTextCache();
    // The fonts and the lines drawn with them.
    void CloseFonts();
    void SetDrawColor(Color color);
    void DrawSpriteNow(const SpriteQuad& quad);
    void FillRectNow(PixelRect rect, Color color);
    void DrawCall(const StaticLayer::Call& call);
    // Draws the calls held back so far, through the layer where it serves,
    // and draws the rest of the frame as it comes.
    void DrawHeldBack();
    // The layer texture at the output's size; null when it cannot be made.
    SDL_Texture* LayerTexture();
    // Copies `source` of the texture stretched into `target` (whole pixels).
    void CopyStretched(TextureId id, SDL_Texture* texture, const SDL_Rect& source,
                       const SDL_Rect& target, Color tint);

    SDL_Renderer* renderer_ = nullptr;
    // Only for SDL's software renderer, which stretches slowly.
    std::unique_ptr<SdlStretchedCopies> stretched_;
    bool clipped_ = false;
    std::unique_ptr<StaticLayer> layer_;
    std::uint32_t layerFormat_ = 0;
    SDL_Texture* layerTexture_ = nullptr;
    std::vector<StaticLayer::Call> heldBack_;
    bool holdingBack_ = false;
    std::vector<SDL_Texture*> textures_;
    std::string fontPath_;
    bool fontFailureLogged_ = false;
    bool ttfStarted_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, SDL_Texture*> textCache_;
};

}  // namespace engine
