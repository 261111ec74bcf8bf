#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A rectangle of whole pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// Pixels in memory, rows from the top, each 0xRRGGBBAA. Used to hand
// rasterised pictures to a renderer and to read frames back.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelImage() = default;
    PixelImage(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Copies another image in with its top-left corner at (x, y); the caller
    // keeps it inside this one.
    void Blit(const PixelImage& source, int x, int y);
    // A copy of the rectangle, which the caller keeps inside this image.
    PixelImage Crop(const PixelRect& rect) const;
};

}  // namespace engine
