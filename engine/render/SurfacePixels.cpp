/*
 * Converts a surface to one 32-bit format and copies it row by row; out is changed only on
 * success.
 */
#include "engine/render/SurfacePixels.h"

#include <SDL.h>

#include <cstring>

namespace engine {

bool SurfaceToPixels(SDL_Surface* surface, PixelImage& out) {
    if (!surface) return false;
    // SDL defines this format on the whole 32-bit value, red in the top byte, so it gives
    // 0xRRGGBBAA on either byte order.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
    if (!converted) return false;
    PixelImage image(converted->w, converted->h);
    SDL_LockSurface(converted);
    for (int row = 0; row < converted->h; ++row)
        std::memcpy(&image.at(0, row),
                    static_cast<const char*>(converted->pixels) + row * converted->pitch,
                    static_cast<std::size_t>(converted->w) * 4);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    out = std::move(image);
    return true;
}

}  // namespace engine
