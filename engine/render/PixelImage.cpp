/*
 * Copies rectangles between images row by row, since source and target rows differ in length.
 * Neither method clips, and Blit overwrites pixels without blending.
 */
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

PixelImage PixelImage::Crop(const PixelRect& rect) const {
    PixelImage part(rect.w, rect.h);
    for (int row = 0; row < rect.h; ++row) {
        const auto first =
            pixels.begin() + static_cast<std::ptrdiff_t>(rect.y + row) * width + rect.x;
        std::copy(first, first + rect.w,
                  part.pixels.begin() + static_cast<std::ptrdiff_t>(row) * rect.w);
    }
    return part;
}

}  // namespace engine
