#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/PixelImage.h"

namespace engine {

using TextureId = int;
constexpr TextureId kNoTexture = -1;

// One textured quad in output pixels.
struct SpriteQuad {
    TextureId texture = kNoTexture;
    PixelRect source;        // region of the texture
    Vec2 center;             // output pixels, origin top-left, y down
    Vec2 size;               // output pixels
    float angleDegrees = 0;  // clockwise on screen
    bool flipX = false, flipY = false;
    Color tint = Color::White();
    std::string_view label;  // what is drawn, for draw-call records
};

// A corner of a drawn triangle: output pixels, texture coordinates across
// the whole texture (0..1, origin top-left) and the colour it is tinted with.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color = Color::White();
};

enum class TextAlign { Left, Center, Right };

// A drawing backend. A frame is BeginFrame, draws in painter's order, then
// EndFrame; ReadPixels reads the finished frame back. Scene drawing sorts
// before it calls in, so backends only draw.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // Output size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Textures live as long as the renderer unless destroyed; kNoTexture when
    // it cannot make one.
    virtual TextureId CreateTexture(const PixelImage& image) = 0;
    // A texture of the size whose pixels UpdateTexture writes, so that a
    // large picture can be handed over in bands, never whole in memory.
    virtual TextureId CreateTexture(int width, int height) = 0;
    // Overwrites the texture's rows from `top` with the band, as wide as the
    // texture.
    virtual void UpdateTexture(TextureId texture, int top, const PixelImage& band) = 0;
    // Frees a texture made by CreateTexture; its id draws nothing afterwards.
    virtual void DestroyTexture(TextureId /*texture*/) {}

    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const SpriteQuad& quad) = 0;
    // `position` is the top of the line at the alignment point.
    virtual void DrawText(std::string_view text, Vec2 position, float pixelHeight, Color color,
                          TextAlign align) = 0;
    // The width DrawText gives the line, in output pixels.
    virtual float TextWidth(std::string_view text, float pixelHeight) = 0;
    virtual void FillRect(PixelRect rect, Color color) = 0;
    virtual void OutlineRect(PixelRect rect, Color color) = 0;
    virtual void FillCircle(Vec2 center, float radius, Color color) = 0;
    // Triangles as triples of indices into the vertices; kNoTexture fills
    // them with the vertex colours. `label` names what is drawn.
    virtual void DrawTriangles(TextureId texture, std::span<const MeshVertex> vertices,
                               std::span<const int> indices, std::string_view label) = 0;
    // Limits the draws that follow to the rectangle, or lifts the limit.
    virtual void SetClip(std::optional<PixelRect> rect) = 0;
    virtual void EndFrame() = 0;

    // The last finished frame; false when the backend keeps no pixels.
    virtual bool ReadPixels(PixelImage& out) = 0;
};

}  // namespace engine
