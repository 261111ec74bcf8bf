#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing and remembers what it was asked to draw, so logic tests can
// check what a frame holds without a display.
class NullRenderer : public Renderer {
  public:
    enum class CallKind { Sprite, Text, FillRect, OutlineRect, Circle, Triangles };
    struct Call {
        CallKind kind;
        std::string label;  // sprite label or text
        Vec2 center;
        Vec2 size;
        float angleDegrees = 0;
        int triangles = 0;            // Triangles calls: how many
        PixelRect source = {};        // Sprite calls: the texture region
        Color tint = Color::White();  // Sprite calls
        std::optional<PixelRect> clip = std::nullopt;  // the limit it was drawn under
    };

    NullRenderer(int width = 540, int height = 960) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureId CreateTexture(const PixelImage& image) override;
    TextureId CreateTexture(int width, int height) override;
    void UpdateTexture(TextureId, int, const PixelImage&) override {}
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteQuad& quad) override;
    void DrawText(std::string_view text, Vec2 position, float pixelHeight, Color color,
                  TextAlign align) override;
    // A stand-in metric without a font: every character half the height wide.
    float TextWidth(std::string_view text, float pixelHeight) override;
    void FillRect(PixelRect rect, Color color) override;
    void OutlineRect(PixelRect rect, Color color) override;
    void FillCircle(Vec2 center, float radius, Color color) override;
    // Recorded with the bounds of the vertices as center and size.
    void DrawTriangles(TextureId texture, std::span<const MeshVertex> vertices,
                       std::span<const int> indices, std::string_view label) override;
    void SetClip(std::optional<PixelRect> rect) override { clip_ = rect; }
    void EndFrame() override { ++framesEnded_; }
    bool ReadPixels(PixelImage&) override { return false; }

    // Calls of the current (or last) frame, in order.
    const std::vector<Call>& calls() const { return calls_; }
    int CountCalls(CallKind kind) const;
    // Sprite labels of the current frame, in draw order.
    std::vector<std::string> SpriteLabels() const;
    int framesEnded() const { return framesEnded_; }
    int texturesCreated() const { return nextTexture_; }

  private:
    void Record(Call call);
    void RecordRect(CallKind kind, PixelRect rect);

    int width_, height_;
    std::vector<Call> calls_;
    std::optional<PixelRect> clip_;
    int framesEnded_ = 0;
    TextureId nextTexture_ = 0;
};

}  // namespace engine
