/*
 * Moves pictures between PixelImage and encoded files or bytes by way of a short-lived SDL
 * surface, which each function frees before it returns.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/render/SurfacePixels.h"

namespace engine {

bool SavePng(const PixelImage& image, const std::string& path) {
    if (image.empty()) {
        Log::Error("Cannot save an empty picture to " + path);
        return false;
    }
    // The surface borrows the image's pixels without copying or changing them, hence the
    // const_cast and the pitch of width * 4 bytes. Freeing it leaves the pixels with the image.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA8888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("Cannot save " + path + ": " + IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

bool LoadPng(const std::string& path, PixelImage& out) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Cannot load " + path + ": " + IMG_GetError());
        return false;
    }
    const bool read = SurfaceToPixels(surface, out);
    SDL_FreeSurface(surface);
    return read;
}

bool DecodePicture(std::string_view bytes, PixelImage& out) {
    // The stream reads `bytes` in place. The 1 makes IMG_Load_RW close the stream, on failure too,
    // so it must not be closed again here.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        Log::Error(std::string("Cannot read a received picture: ") + IMG_GetError());
        return false;
    }
    const bool read = SurfaceToPixels(surface, out);
    SDL_FreeSurface(surface);
    return read;
}

}  // namespace engine
