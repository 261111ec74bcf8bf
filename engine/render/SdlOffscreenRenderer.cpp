/*
 * Sets up a surface in memory with a software renderer for the base class to draw with; if either
 * cannot be made, the object stays without a renderer and draws nothing.
 */
#include "engine/render/SdlOffscreenRenderer.h"

#include <SDL.h>

#include <string>

#include "engine/log/Log.h"

namespace engine {

SdlOffscreenRenderer::SdlOffscreenRenderer(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Cannot draw offscreen at " + std::to_string(width) + " x " +
                   std::to_string(height) + " pixels");
        return;
    }
    SetCommonHints();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer)
        Log::Error(std::string("Cannot create the offscreen renderer: ") + SDL_GetError());
    Adopt(renderer);
    if (surface_) KeepStaticLayer(surface_->format->format);
}

SdlOffscreenRenderer::~SdlOffscreenRenderer() {
    // The renderer draws into the surface, so it must go first. The base destructor's second call
    // finds nothing left.
    DestroyRenderer();
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlOffscreenRenderer::EndFrame() {
    FinishFrame();
    // Flushes the batched draws into the surface.
    if (renderer()) SDL_RenderFlush(renderer());
}

}  // namespace engine
