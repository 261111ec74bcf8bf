#pragma once

#include <string>
#include <string_view>

#include "engine/render/PixelImage.h"

namespace engine {

// PNG files through SDL_image. Both log a clear line and return false on
// failure (unwritable folder, missing or broken file).
bool SavePng(const PixelImage& image, const std::string& path);
bool LoadPng(const std::string& path, PixelImage& out);
// A picture received as bytes (PNG, or any format SDL_image reads).
bool DecodePicture(std::string_view bytes, PixelImage& out);

}  // namespace engine
