/*
 * Draws through the SDL_Renderer that Adopt hands over; without one, draws do nothing. If a static
 * layer is kept, BeginFrame opens a list that collects fills and sprites. The first draw of
 * another kind, a clip change or FinishFrame ends it: StaticLayer then splits the calls into those
 * kept in a layer texture and the rest, drawn on top. Without a layer, calls are drawn at once.
 * Text lines are cached as textures, and a software renderer also reuses stretched copies of
 * sprites.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/SdlStretchedCopies.h"

namespace engine {
namespace {

// Texts change every frame at most a few times (score, counters); past this
// many cached lines the cache starts over instead of growing.
constexpr std::size_t kTextCacheLimit = 256;
constexpr int kCircleSegments = 32;

// Clamps before converting, since the narrow type would wrap: 1.2 would become 306 and end up as
// 50 instead of 255. Rounding takes 0.5 to 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A texture keeps its modulation between draws, so every draw sets its own.
void SetTint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

}  // namespace

SdlRenderer::SdlRenderer() : fontPath_(DefaultFontPath()) {}

SdlRenderer::~SdlRenderer() {
    DestroyRenderer();
}

// Everything made from the renderer goes before it, because SDL_DestroyRenderer frees its
// remaining textures and would leave the pointers here dangling. Fonts are closed before TTF_Quit
// for the same reason. Each member is reset, so a second call does nothing; that lets a derived
// class call this first and the destructor call it again.
void SdlRenderer::DestroyRenderer() {
    stretched_.reset();
    if (layerTexture_) SDL_DestroyTexture(layerTexture_);
    layerTexture_ = nullptr;
    layer_.reset();
    CloseFonts();
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = false;
    for (SDL_Texture* texture : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

const char* SdlRenderer::DefaultFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

// Must run before the renderer is created: SDL reads the batching hint at that moment, and the
// scale quality, where "1" means linear filtering, whenever a texture is created.
void SdlRenderer::SetCommonHints() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

// Takes ownership of the renderer, which DestroyRenderer frees. Null is accepted and leaves the
// object without one. The blend mode set here applies to fills, lines and other plain shapes;
// textures carry their own.
void SdlRenderer::Adopt(SDL_Renderer* renderer) {
    renderer_ = renderer;
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        stretched_ = std::make_unique<SdlStretchedCopies>(renderer_);
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

TextureId SdlRenderer::CreateTexture(const PixelImage& image) {
    const TextureId texture = CreateTexture(image.width, image.height);
    // A failed creation needs no check here, as UpdateTexture ignores kNoTexture.
    UpdateTexture(texture, 0, image);
    return texture;
}

TextureId SdlRenderer::CreateTexture(int width, int height) {
    if (!renderer_ || width <= 0 || height <= 0) return kNoTexture;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Error(std::string("Cannot create texture: ") + SDL_GetError());
        return kNoTexture;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The id is the index in this list. DestroyTexture leaves a null in the slot and new textures
    // go at the end, so ids neither shift nor get used twice until DestroyRenderer clears the
    // list.
    textures_.push_back(texture);
    return static_cast<TextureId>(textures_.size() - 1);
}

void SdlRenderer::UpdateTexture(TextureId texture, int top, const PixelImage& band) {
    if (texture < 0 || texture >= static_cast<int>(textures_.size()) || !textures_[texture] ||
        band.empty())
        return;
    // The band starts at column 0 and is packed at 4 bytes per pixel without padding; its rows
    // must lie within the texture.
    const SDL_Rect rows{0, top, band.width, band.height};
    SDL_UpdateTexture(textures_[texture], &rows, band.pixels.data(), band.width * 4);
}

void SdlRenderer::SetDrawColor(Color color) {
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!renderer_) return;
    if (stretched_) stretched_->NextFrame();
    // A clip left over from the last frame would otherwise cut the first draws of this one.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    StaticLayer::Call call;
    call.kind = StaticLayer::Kind::Clear;
    call.color = clear;
    call.footprint = {0, 0, width(), height()};
    if (!layer_) {
        DrawCall(call);
        return;
    }
    heldBack_.clear();
    // The clear is the first call in the list and covers the whole output; DrawHeldBack relies on
    // it when it copies the layer over everything.
    heldBack_.push_back(call);
    holdingBack_ = true;
}

// Call after Adopt, as it does nothing without a renderer. From the next BeginFrame on, fills and
// sprites are held back instead of drawn at once.
void SdlRenderer::KeepStaticLayer(std::uint32_t outputFormat) {
    if (!renderer_) return;
    layer_ = std::make_unique<StaticLayer>();
    layerFormat_ = outputFormat;
}

void SdlRenderer::FinishFrame() {
    DrawHeldBack();
}

// Gives the layer's texture at the present output size, or null if it cannot be made. A change of
// size drops the old one. A new texture contains none of the earlier draws, so layer_ has to
// forget them as well. Blending is off, so that copying the layer replaces what lies below it.
SDL_Texture* SdlRenderer::LayerTexture() {
    int w = 0, h = 0, layerW = 0, layerH = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (layerTexture_) SDL_QueryTexture(layerTexture_, nullptr, nullptr, &layerW, &layerH);
    if (layerTexture_ && (layerW != w || layerH != h)) {
        SDL_DestroyTexture(layerTexture_);
        layerTexture_ = nullptr;
    }
    if (!layerTexture_) {
        layer_->Forget();
        layerTexture_ =
            SDL_CreateTexture(renderer_, layerFormat_, SDL_TEXTUREACCESS_TARGET, w, h);
        if (layerTexture_) SDL_SetTextureBlendMode(layerTexture_, SDL_BLENDMODE_NONE);
    }
    return layerTexture_;
}

void SdlRenderer::DrawHeldBack() {
    // Callers may use this before they check the renderer: without one, BeginFrame returns early
    // and the flag is never set. Later calls in the same frame return here too.
    if (!holdingBack_) return;
    holdingBack_ = false;
    // Fetched before Place, since LayerTexture may make the layer forget its contents, and the
    // plan has to take that into account.
    SDL_Texture* texture = LayerTexture();
    const StaticLayer::Plan plan = layer_->Place(heldBack_);
    // With no texture, or nothing worth keeping, the whole list is drawn in its original order.
    // Without a texture the layer must also forget the plan it has just made, because those draws
    // never reached a layer.
    if (!texture || plan.layer.empty()) {
        if (!texture) layer_->Forget();
        for (const StaticLayer::Call& call : heldBack_) DrawCall(call);
        return;
    }
    // The kept draws are rendered only when the plan asks for it; in other frames the texture
    // still holds them and one copy stands in for them all. The target must be set back to null,
    // or the copy below would not reach the output.
    if (plan.redraw) {
        SDL_SetRenderTarget(renderer_, texture);
        for (std::size_t i : plan.layer) DrawCall(heldBack_[i]);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    // Replaces every pixel: the layer starts with the frame's clear.
    SDL_RenderCopyF(renderer_, texture, nullptr, nullptr);
    for (std::size_t i : plan.rest) DrawCall(heldBack_[i]);
}

void SdlRenderer::DrawCall(const StaticLayer::Call& call) {
    switch (call.kind) {
        case StaticLayer::Kind::Clear:
            SetDrawColor(call.color);
            SDL_RenderClear(renderer_);
            break;
        case StaticLayer::Kind::Fill:
            FillRectNow(call.rect, call.color);
            break;
        case StaticLayer::Kind::Sprite:
            DrawSpriteNow(call.quad);
            break;
    }
}

// The calls held back so far were made without this clip, so they are drawn before it changes.
// `clipped_` keeps DrawSpriteNow from using stretched copies while a clip is set.
void SdlRenderer::SetClip(std::optional<PixelRect> rect) {
    if (!renderer_) return;
    DrawHeldBack();
    clipped_ = rect.has_value();
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // A negative width or height counts as empty.
    const SDL_Rect clip{rect->x, rect->y, std::max(0, rect->w), std::max(0, rect->h)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    if (texture < 0 || texture >= static_cast<int>(textures_.size()) || !textures_[texture]) return;
    // Both caches may still rely on this texture, so they forget it before it is destroyed. A
    // held-back sprite that names it finds a null slot later and draws nothing.
    if (stretched_) stretched_->Forget(texture);
    if (layer_) layer_->Forget();
    SDL_DestroyTexture(textures_[texture]);
    textures_[texture] = nullptr;
}

void SdlRenderer::DrawSprite(const SpriteQuad& quad) {
    if (!renderer_ || quad.texture < 0 || quad.texture >= static_cast<int>(textures_.size()))
        return;
    if (holdingBack_) {
        StaticLayer::Call call;
        call.quad = quad;
        // The list outlives this call, while the label is only a view of the caller's text, so it
        // is dropped.
        call.quad.label = {};
        const float x = quad.center.x - quad.size.x / 2, y = quad.center.y - quad.size.y / 2;
        if (quad.angleDegrees == 0 && !quad.flipX && !quad.flipY) {
            // Cut toward zero like the target in DrawSpriteNow, so the footprint names the pixels
            // really drawn: x = 10.7 becomes 10 in both.
            call.footprint = {static_cast<int>(x), static_cast<int>(y),
                              static_cast<int>(quad.size.x), static_cast<int>(quad.size.y)};
        } else {
            // Turned, it stays within the circle round its corners.
            const int reach = static_cast<int>((quad.size.x + quad.size.y) / 2) + 2;
            // Half the sum of the sides is never less than half the diagonal: 30 x 40 gives a
            // reach of 35 + 2 = 37, while its corners lie 25 away. The extra 2 makes up for the
            // truncated centre.
            const int cx = static_cast<int>(quad.center.x), cy = static_cast<int>(quad.center.y);
            call.footprint = {cx - reach, cy - reach, 2 * reach, 2 * reach};
        }
        heldBack_.push_back(call);
        return;
    }
    DrawSpriteNow(quad);
}

// Callers have checked that the id is within the list, but the slot may be null, as the texture
// can be destroyed while the sprite is held back.
void SdlRenderer::DrawSpriteNow(const SpriteQuad& quad) {
    SDL_Texture* texture = textures_[quad.texture];
    if (!texture) return;
    SetTint(texture, quad.tint);
    const SDL_Rect source{quad.source.x, quad.source.y, quad.source.w, quad.source.h};
    const SDL_FRect target{quad.center.x - quad.size.x / 2, quad.center.y - quad.size.y / 2,
                           quad.size.x, quad.size.y};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    // Most sprites are neither turned nor mirrored: the plain copy is much
    // cheaper than the rotating one, above all in the software renderer.
    if (flip == 0 && quad.angleDegrees == 0) {
        // SDL rounds the target toward zero, and stretches only when the
        // rounded size is not the source's.
        const SDL_Rect whole{static_cast<int>(target.x), static_cast<int>(target.y),
                             static_cast<int>(target.w), static_cast<int>(target.h)};
        // Under a clip SDL stretches only the part inside it, which a kept
        // copy would not reproduce.
        if (stretched_ && !clipped_ && (whole.w != source.w || whole.h != source.h))
            CopyStretched(quad.texture, texture, source, whole, quad.tint);
        else
            SDL_RenderCopyF(renderer_, texture, &source, &target);
    } else
        SDL_RenderCopyExF(renderer_, texture, &source, &target, quad.angleDegrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

// Draws an unrotated, unmirrored sprite whose size differs from its source, using an already
// stretched copy if stretched_ has one. `target` is in whole pixels, truncated by the caller.
void SdlRenderer::CopyStretched(TextureId id, SDL_Texture* texture, const SDL_Rect& source,
                                const SDL_Rect& target, Color tint) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect output{0, 0, w, h};
    SDL_Rect shown;
    // Wholly outside: SDL would still stretch it before clipping it away.
    if (!SDL_IntersectRect(&target, &output, &shown)) return;
    // `shown` is the part of the target within the output. If there is no copy, the ordinary
    // stretching draw takes over, with the tint DrawSpriteNow has already set.
    const auto copy = stretched_->Find(id, texture, source, target, shown);
    if (!copy) {
        const SDL_FRect to{static_cast<float>(target.x), static_cast<float>(target.y),
                           static_cast<float>(target.w), static_cast<float>(target.h)};
        SDL_RenderCopyF(renderer_, texture, &source, &to);
        return;
    }
    // The copy is a texture of its own, so the tint set on the original does not apply to it. It
    // is drawn whole, into the area it was made for.
    SetTint(copy->texture, tint);
    const SDL_FRect to{static_cast<float>(copy->target.x), static_cast<float>(copy->target.y),
                       static_cast<float>(copy->target.w), static_cast<float>(copy->target.h)};
    SDL_RenderCopyF(renderer_, copy->texture, nullptr, &to);
}

// Cached lines and open fonts belong to the old path, so both are dropped. Resetting the flag lets
// a failure of the new path be logged.
void SdlRenderer::SetFontPath(std::string path) {
    CloseFonts();
    fontPath_ = std::move(path);
    fontFailureLogged_ = false;
}

// Opens the font once per pixel height and keeps it. A failure is not stored, so each call tries
// again, but it is logged only once per path.
TTF_Font* SdlRenderer::FontFor(int pixelHeight) {
    if (auto found = fonts_.find(pixelHeight); found != fonts_.end()) return found->second;
    // SDL_ttf starts with the first text. The flag also tells DestroyRenderer whether there is a
    // TTF_Quit to match.
    if (!ttfStarted_) ttfStarted_ = TTF_Init() == 0;
    TTF_Font* font = ttfStarted_ ? TTF_OpenFont(fontPath_.c_str(), pixelHeight) : nullptr;
    if (!font) {
        if (!fontFailureLogged_)
            Log::Error("Cannot open font " + fontPath_ + ": " + TTF_GetError());
        fontFailureLogged_ = true;
        return nullptr;
    }
    fonts_[pixelHeight] = font;
    return font;
}

// The texture belongs to the cache, and a later call may empty that, so callers use it at once and
// do not destroy it. Returns null if the font or the rendering fails; such a failure is not
// cached.
SDL_Texture* SdlRenderer::TextTexture(std::string_view text, int pixelHeight) {
    auto key = std::make_pair(std::string(text), pixelHeight);
    if (auto found = textCache_.find(key); found != textCache_.end()) return found->second;
    TTF_Font* font = FontFor(pixelHeight);
    if (!font) return nullptr;
    if (textCache_.size() >= kTextCacheLimit) ReleaseTextCache();
    // Drawn white once and tinted per draw, so a colour change costs nothing.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.first.c_str(), {255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) textCache_[std::move(key)] = texture;
    return texture;
}

void SdlRenderer::ReleaseTextCache() {
    for (auto& [key, texture] : textCache_) SDL_DestroyTexture(texture);
    textCache_.clear();
}

// Cached lines were rendered with these fonts, so they are released together.
void SdlRenderer::CloseFonts() {
    ReleaseTextCache();
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
}

void SdlRenderer::DrawText(std::string_view text, Vec2 position, float pixelHeight, Color color,
                           TextAlign align) {
    // Held-back fills and sprites were asked for earlier and must lie under the text; the other
    // immediate draws below begin the same way.
    DrawHeldBack();
    // Fonts come in whole pixel heights: 19.6 draws at 20, and anything that rounds to 0 draws
    // nothing.
    const int size = static_cast<int>(std::lround(pixelHeight));
    if (!renderer_ || text.empty() || size <= 0) return;
    SDL_Texture* texture = TextTexture(text, size);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    float left = position.x;
    if (align == TextAlign::Center) left -= w / 2.0f;
    if (align == TextAlign::Right) left -= static_cast<float>(w);
    SetTint(texture, color);
    const SDL_FRect target{left, position.y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

// Rounds the height and picks the font just as DrawText does, so both agree on the width. Gives 0
// for empty text or if the font fails.
float SdlRenderer::TextWidth(std::string_view text, float pixelHeight) {
    const int size = static_cast<int>(std::lround(pixelHeight));
    if (!renderer_ || text.empty() || size <= 0) return 0;
    TTF_Font* font = FontFor(size);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

void SdlRenderer::FillRect(PixelRect rect, Color color) {
    if (!renderer_) return;
    if (holdingBack_) {
        StaticLayer::Call call;
        call.kind = StaticLayer::Kind::Fill;
        call.rect = rect;
        call.color = color;
        call.footprint = rect;
        heldBack_.push_back(call);
        return;
    }
    FillRectNow(rect, color);
}

void SdlRenderer::FillRectNow(PixelRect rect, Color color) {
    SetDrawColor(color);
    const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    // An opaque fill blends to its own colour: writing it is the same
    // pixels, and SDL's software renderer writes far faster than it blends.
    const bool opaque = Channel(color.a) == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &r);
    // Adopt sets blending only once, so it has to be restored here for the draws that follow.
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::OutlineRect(PixelRect rect, Color color) {
    DrawHeldBack();
    if (!renderer_) return;
    SetDrawColor(color);
    const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderDrawRect(renderer_, &r);
}

void SdlRenderer::FillCircle(Vec2 center, float radius, Color color) {
    DrawHeldBack();
    if (!renderer_ || radius <= 0) return;
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // A fan: vertex 0 is the centre and 1 to 32 lie on the rim. The modulo closes the circle,
    // since the last triangle, i = 31, uses 0, 32 and 32 % 32 + 1 = 1.
    SDL_Vertex vertices[kCircleSegments + 1];
    int indices[kCircleSegments * 3];
    vertices[0] = {{center.x, center.y}, c, {0, 0}};
    for (int i = 0; i < kCircleSegments; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kCircleSegments;
        vertices[i + 1] = {
            {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)}, c, {0, 0}};
        indices[3 * i] = 0;
        indices[3 * i + 1] = i + 1;
        indices[3 * i + 2] = (i + 1) % kCircleSegments + 1;
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices, kCircleSegments + 1, indices,
                       kCircleSegments * 3);
}

void SdlRenderer::DrawTriangles(TextureId texture, std::span<const MeshVertex> vertices,
                                std::span<const int> indices, std::string_view) {
    DrawHeldBack();
    if (!renderer_ || vertices.empty() || indices.size() < 3) return;
    // Stays null for kNoTexture or an id out of range, and the triangles are then filled with
    // their vertex colours alone.
    SDL_Texture* picture = nullptr;
    if (texture >= 0 && texture < static_cast<int>(textures_.size())) {
        picture = textures_[texture];
        // Vertex colours tint; the sprite path may have left a modulation behind.
        SetTint(picture, Color::White());
    }
    std::vector<SDL_Vertex> corners;
    corners.reserve(vertices.size());
    for (const MeshVertex& v : vertices)
        corners.push_back(
            {{v.position.x, v.position.y},
             {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
             {v.uv.x, v.uv.y}});
    // The index count is rounded down to whole triangles: 8 indices draw two triangles and the
    // last two are ignored.
    SDL_RenderGeometry(renderer_, picture, corners.data(), static_cast<int>(corners.size()),
                       indices.data(), static_cast<int>(indices.size() / 3 * 3));
}

bool SdlRenderer::ReadTarget(PixelImage& out) {
    if (!renderer_) return false;
    // Reads into a local picture, so `out` keeps its old contents when the read fails.
    PixelImage image(width(), height());
    if (image.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888,
                                              image.pixels.data(), image.width * 4) != 0)
        return false;
    out = std::move(image);
    return true;
}

}  // namespace engine
