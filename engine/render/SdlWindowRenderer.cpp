/*
 * Opens the window, picks a renderer for it and hands that to the base class, which does the
 * drawing. An accelerated renderer is tried first unless software was asked for, and only a
 * software one gets the static layer. EndFrame draws what was held back, takes a requested capture
 * and then presents; ReadPixels serves that stored capture.
 */
#include "engine/render/SdlWindowRenderer.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {

SdlWindowRenderer::SdlWindowRenderer(const std::string& title, int width, int height,
                                     bool software) {
    SetCommonHints();
    // Else SDL keeps the window's surface in a texture of an accelerated
    // renderer, which is the software OpenGL again.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return;
    }
    SDL_Renderer* renderer =
        software ? nullptr
                 : SDL_CreateRenderer(window_, -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer && !software) {
        Log::Info(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer && software) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
    Adopt(renderer);
    // SDL's software renderer draws into the window's surface (which an
    // accelerated renderer must not be given).
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE))
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_))
            KeepStaticLayer(surface->format->format);
}

SdlWindowRenderer::~SdlWindowRenderer() {
    // The renderer draws into the window, so it goes first; the base destructor would run only
    // after the window was destroyed.
    DestroyRenderer();
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindowRenderer::ToggleFullscreen() {
    if (!window_) return;
    // The desktop flag includes the plain fullscreen bit, so either kind of fullscreen counts and
    // switches back to windowed.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindowRenderer::EndFrame() {
    if (!renderer()) return;
    FinishFrame();
    // Read after the held back calls are drawn, or they would be missing from the picture, and
    // before presenting. A failed read is logged and not retried, as the request is cleared either
    // way.
    if (captureNext_ && !ReadTarget(captured_))
        Log::Error(std::string("Cannot read the window's frame: ") + SDL_GetError());
    captureNext_ = false;
    SDL_RenderPresent(renderer());
}

bool SdlWindowRenderer::ReadPixels(PixelImage& out) {
    // The capture is not used up: later calls give the same frame until another is taken.
    if (captured_.empty()) return false;
    out = captured_;
    return true;
}

}  // namespace engine
