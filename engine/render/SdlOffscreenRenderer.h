#pragma once

#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

// SDL's software renderer drawing into a surface in memory: screenshots and
// golden images without any display (works with no video driver at all).
class SdlOffscreenRenderer : public SdlRenderer {
  public:
    SdlOffscreenRenderer(int width, int height);
    ~SdlOffscreenRenderer() override;

    void EndFrame() override;
    bool ReadPixels(PixelImage& out) override { return ReadTarget(out); }

  private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
