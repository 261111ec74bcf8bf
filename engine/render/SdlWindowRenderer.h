#pragma once

#include <string>

#include "engine/render/SdlRenderer.h"

struct SDL_Window;

namespace engine {

// SDL's renderer in a resizable window: hardware accelerated where available
// (software otherwise), synchronised with the display. The drawable size is
// in physical pixels, so high-DPI screens draw sharp.
class SdlWindowRenderer : public SdlRenderer {
  public:
    // Needs SDL's video subsystem started; isReady() says whether it worked.
    SdlWindowRenderer(const std::string& title, int width, int height);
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
