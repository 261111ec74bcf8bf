#pragma once

#include "engine/render/PixelImage.h"

struct SDL_Surface;

namespace engine {

// Copies any SDL surface into 0xRRGGBBAA pixels; false if SDL cannot convert it.
bool SurfaceToPixels(SDL_Surface* surface, PixelImage& out);

}  // namespace engine
