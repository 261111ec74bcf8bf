#pragma once

#include <optional>

#include "engine/render/PixelImage.h"

namespace engine {

// Places rectangles into a strip of fixed width, row by row ("shelves"):
// each shelf is as high as the first rectangle put on it, so feeding the
// rectangles tallest first wastes little. Rectangles keep `padding` pixels
// apart so filtered sampling never bleeds a neighbour in.
class ShelfPacker {
  public:
    ShelfPacker(int width, int padding) : width_(width), padding_(padding) {}

    // Nothing for a rectangle wider than the strip or not positive.
    std::optional<PixelRect> Place(int w, int h);
    // Height used so far.
    int height() const { return shelfTop_ + shelfHeight_; }
    int width() const { return width_; }

  private:
    int width_, padding_;
    int shelfTop_ = 0, shelfHeight_ = 0, cursorX_ = 0;
};

}  // namespace engine
