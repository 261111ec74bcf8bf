#pragma once

#include <SDL_rect.h>

#include <map>
#include <optional>
#include <tuple>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// SDL's software renderer stretches a scaled copy into a temporary surface
// on every draw, which is most of a frame when the board's tiles and ground
// are drawn smaller than their raster. A picture drawn at the same size
// again (the same frame or the next) is stretched once into a texture of
// its own, cut to the part inside the output, and then copied unscaled: the
// very pixels SDL's own stretch and blit would give. Copies not drawn in a
// frame are dropped at the next one's start.
class SdlStretchedCopies {
  public:
    explicit SdlStretchedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlStretchedCopies();
    SdlStretchedCopies(const SdlStretchedCopies&) = delete;
    SdlStretchedCopies& operator=(const SdlStretchedCopies&) = delete;

    // What to copy unscaled in place of stretching `source` of the texture
    // into `target` (whole pixels, as SDL rounds it), of which `shown` is
    // inside the output; nothing when the caller is to let SDL stretch it.
    struct Stretched {
        SDL_Texture* texture;
        SDL_Rect target;
    };
    std::optional<Stretched> Find(TextureId id, SDL_Texture* texture, const SDL_Rect& source,
                                  const SDL_Rect& target, const SDL_Rect& shown);
    // A new frame: copies not drawn in the last one are dropped.
    void NextFrame();
    // A destroyed texture's copies go with it.
    void Forget(TextureId id);
    void Clear();

  private:
    struct Key {
        TextureId texture;
        int sx, sy, sw, sh;  // source rectangle
        int w, h;            // stretched size
        int cx, cy, cw, ch;  // the part inside the output, relative to the target
        auto Tie() const { return std::tie(texture, sx, sy, sw, sh, w, h, cx, cy, cw, ch); }
        bool operator<(const Key& other) const { return Tie() < other.Tie(); }
    };
    struct Copy {
        SDL_Texture* texture = nullptr;  // null until drawn twice
        int lastFrame = 0;
    };
    SDL_Texture* Make(SDL_Texture* texture, const SDL_Rect& source, const Key& key);
    template <class Drop>
    void DropIf(Drop drop);

    SDL_Renderer* renderer_;
    std::map<Key, Copy> copies_;
    long long keptPixels_ = 0;
    long long outputPixels_ = 0;
    int frame_ = 0;
};

}  // namespace engine
