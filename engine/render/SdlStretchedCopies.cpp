/*
 * Find notes a picture's first draw and leaves the stretching to SDL; on a repeat it has Make
 * render the stretched, cut result into a texture that later draws reuse. Entries leave only
 * through DropIf, which keeps keptPixels_ in step with the textures held. NextFrame must run
 * before a non-empty copy can be made, since the pixel budget is a multiple of outputPixels_,
 * which starts at zero.
 */
#include "engine/render/SdlStretchedCopies.h"

#include <SDL.h>

namespace engine {
namespace {

// Kept copies together hold at most this many outputs' worth of pixels.
constexpr long long kOutputsKept = 4;

long long Area(int w, int h) {
    return static_cast<long long>(w) * h;
}

// A texture SDL can draw into, of the given one's pixel format.
SDL_Texture* TargetLike(SDL_Renderer* renderer, SDL_Texture* like, int w, int h) {
    Uint32 format = SDL_PIXELFORMAT_RGBA8888;
    SDL_QueryTexture(like, &format, nullptr, nullptr, nullptr);
    return SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
}

// Copies `source` of `from` over the whole of the current target, pixels
// replaced rather than blended.
void CopyOver(SDL_Renderer* renderer, SDL_Texture* from, const SDL_Rect& source, int w, int h) {
    // Blending would mix translucent pixels with the target's old contents, and a tint left on the
    // texture would be baked into the copy. The texture is left untinted and set to blend.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    const SDL_FRect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer, from, &source, &whole);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
}

}  // namespace

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it.
SdlStretchedCopies::~SdlStretchedCopies() {
    Clear();
}

std::optional<SdlStretchedCopies::Stretched> SdlStretchedCopies::Find(TextureId id,
                                                                      SDL_Texture* texture,
                                                                      const SDL_Rect& source,
                                                                      const SDL_Rect& target,
                                                                      const SDL_Rect& shown) {
    // The cut is relative to the target, so a picture drawn elsewhere shares the entry while the
    // same part shows. A target at x -10, 100 wide, with 90 columns shown from x 0 gives cx 10 and
    // cw 90.
    const Key key{id,       source.x,           source.y,           source.w,
                  source.h, target.w,           target.h,           shown.x - target.x,
                  shown.y - target.y, shown.w, shown.h};
    auto found = copies_.find(key);
    if (found == copies_.end()) {
        // Drawn once so far: SDL stretches it.
        copies_.emplace(key, Copy{nullptr, frame_});
        return std::nullopt;
    }
    Copy& copy = found->second;
    copy.lastFrame = frame_;
    if (!copy.texture) {
        const long long pixels = Area(shown.w, shown.h);
        // An 800 by 600 output allows 4 * 480000 = 1920000 pixels. The entry stays without a
        // texture, so a later draw tries again.
        if (keptPixels_ + pixels > kOutputsKept * outputPixels_) return std::nullopt;
        copy.texture = Make(texture, source, key);
        if (!copy.texture) return std::nullopt;
        keptPixels_ += pixels;
    }
    return Stretched{copy.texture, shown};
}

SDL_Texture* SdlStretchedCopies::Make(SDL_Texture* texture, const SDL_Rect& source,
                                      const Key& key) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // Stretched whole first, as SDL stretches a copy it then clips.
    SDL_Texture* whole = TargetLike(renderer_, texture, key.w, key.h);
    if (!whole || SDL_SetRenderTarget(renderer_, whole) != 0) {
        if (whole) SDL_DestroyTexture(whole);
        SDL_SetRenderTarget(renderer_, previous);
        return nullptr;
    }
    CopyOver(renderer_, texture, source, key.w, key.h);
    SDL_Texture* kept = whole;
    // Equal sizes mean nothing was cut, so the whole stretch is kept. Otherwise it is an
    // intermediate, freed even when the cut fails.
    if (key.cw != key.w || key.ch != key.h) {
        kept = TargetLike(renderer_, texture, key.cw, key.ch);
        if (kept && SDL_SetRenderTarget(renderer_, kept) == 0) {
            CopyOver(renderer_, whole, {key.cx, key.cy, key.cw, key.ch}, key.cw, key.ch);
        } else if (kept) {
            SDL_DestroyTexture(kept);
            kept = nullptr;
        }
        SDL_SetRenderTarget(renderer_, previous);
        SDL_DestroyTexture(whole);
    }
    SDL_SetRenderTarget(renderer_, previous);
    if (kept) SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_BLEND);
    return kept;
}

template <class Drop>
void SdlStretchedCopies::DropIf(Drop drop) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (!drop(it->first, it->second)) {
            ++it;
            continue;
        }
        if (it->second.texture) {
            keptPixels_ -= Area(it->first.cw, it->first.ch);
            SDL_DestroyTexture(it->second.texture);
        }
        it = copies_.erase(it);
    }
}

void SdlStretchedCopies::NextFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    outputPixels_ = Area(w, h);
    // Runs before frame_ moves on: an entry last found in frame 7 survives the start of frame 8
    // and goes at the start of frame 9.
    DropIf([this](const Key&, const Copy& copy) { return copy.lastFrame != frame_; });
    ++frame_;
}

void SdlStretchedCopies::Forget(TextureId id) {
    DropIf([id](const Key& key, const Copy&) { return key.texture == id; });
}

void SdlStretchedCopies::Clear() {
    DropIf([](const Key&, const Copy&) { return true; });
}

}  // namespace engine
