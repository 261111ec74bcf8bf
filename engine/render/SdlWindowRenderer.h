#pragma once

#include <string>

#include "engine/render/SdlRenderer.h"

struct SDL_Window;

namespace engine {

// SDL's renderer in a resizable window: hardware accelerated where available
// (software otherwise, or when asked), synchronised with the display. The
// drawable size is in physical pixels, so high-DPI screens draw sharp.
class SdlWindowRenderer : public SdlRenderer {
  public:
    // Needs SDL's video subsystem started; isReady() says whether it worked.
    // `software` draws with SDL's own software renderer: a video driver
    // without a display has nothing to accelerate, and a software OpenGL
    // would only cost start-up time and memory.
    SdlWindowRenderer(const std::string& title, int width, int height, bool software = false);
    ~SdlWindowRenderer() override;

    SDL_Window* window() const { return window_; }
    void ToggleFullscreen();

    // The next EndFrame keeps a copy of its frame for ReadPixels: the back
    // buffer is gone once presented.
    void CaptureNextFrame() { captureNext_ = true; }
    void EndFrame() override;
    bool ReadPixels(PixelImage& out) override;

  private:
    SDL_Window* window_ = nullptr;
    bool captureNext_ = false;
    PixelImage captured_;
};

}  // namespace engine
