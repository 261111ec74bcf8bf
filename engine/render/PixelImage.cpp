#include "engine/render/PixelImage.h"

#include <algorithm>

namespace engine {

void PixelImage::Blit(const PixelImage& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        const auto first = source.pixels.begin() + static_cast<std::ptrdiff_t>(row) * source.width;
        std::copy(first, first + source.width,
                  pixels.begin() + (static_cast<std::ptrdiff_t>(y + row) * width + x));
    }
}

}  // namespace engine
