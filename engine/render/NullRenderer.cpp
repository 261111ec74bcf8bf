/*
 * Turns each drawing call into a Call record instead of pixels. The draw methods fill in what they
 * know and pass through Record, which stamps the current clip and appends to the list, so the list
 * keeps draw order. BeginFrame starts the list afresh; it stays readable after EndFrame until the
 * next BeginFrame.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace engine {

TextureId NullRenderer::CreateTexture(const PixelImage& image) {
    const TextureId texture = CreateTexture(image.width, image.height);
    UpdateTexture(texture, 0, image);
    return texture;
}

TextureId NullRenderer::CreateTexture(int width, int height) {
    // Ids count up from 0, and a refused size uses none up, which lets texturesCreated() return
    // the next id as its count.
    return width <= 0 || height <= 0 ? kNoTexture : nextTexture_++;
}

void NullRenderer::BeginFrame(Color) {
    calls_.clear();
    // A clip left set by the previous frame does not carry over.
    clip_.reset();
}

void NullRenderer::Record(Call call) {
    call.clip = clip_;
    calls_.push_back(std::move(call));
}

void NullRenderer::DrawSprite(const SpriteQuad& quad) {
    Call call{CallKind::Sprite, std::string(quad.label), quad.center, quad.size, quad.angleDegrees};
    call.source = quad.source;
    call.tint = quad.tint;
    Record(call);
}

void NullRenderer::DrawText(std::string_view text, Vec2 position, float pixelHeight, Color,
                            TextAlign) {
    // The position is kept as given, whatever the alignment, and the width stays 0.
    Record({CallKind::Text, std::string(text), position, {0, pixelHeight}});
}

float NullRenderer::TextWidth(std::string_view text, float pixelHeight) {
    // UTF-8 continuation bytes belong to the character before them.
    const auto characters =
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    // "né" is three bytes but two characters, so at height 20 it measures 20.
    return static_cast<float>(characters) * pixelHeight / 2;
}

void NullRenderer::FillRect(PixelRect rect, Color) {
    RecordRect(CallKind::FillRect, rect);
}

void NullRenderer::OutlineRect(PixelRect rect, Color) {
    RecordRect(CallKind::OutlineRect, rect);
}

// Halving in floating point keeps odd sizes exact: x 10 with w 5 has its centre at 12.5.
void NullRenderer::RecordRect(CallKind kind, PixelRect rect) {
    Record({kind,
                      {},
                      {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f},
                      {float(rect.w), float(rect.h)}});
}

void NullRenderer::FillCircle(Vec2 center, float radius, Color) {
    Record({CallKind::Circle, {}, center, {2 * radius, 2 * radius}});
}

void NullRenderer::DrawTriangles(TextureId, std::span<const MeshVertex> vertices,
                                 std::span<const int> indices, std::string_view label) {
    // Starting from the first vertex keeps the origin out of the bounds; without vertices, centre
    // and size are zero. Vertices that no index uses still count.
    Vec2 low = vertices.empty() ? Vec2{} : vertices.front().position, high = low;
    for (const MeshVertex& v : vertices) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
    }
    Call call{CallKind::Triangles, std::string(label), (low + high) / 2, high - low};
    call.triangles = static_cast<int>(indices.size() / 3);
    Record(call);
}

int NullRenderer::CountCalls(CallKind kind) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [kind](const Call& c) { return c.kind == kind; }));
}

std::vector<std::string> NullRenderer::SpriteLabels() const {
    std::vector<std::string> labels;
    for (const Call& call : calls_)
        if (call.kind == CallKind::Sprite) labels.push_back(call.label);
    return labels;
}

}  // namespace engine
