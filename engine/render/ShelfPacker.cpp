/*
 * Hands out places from left to right on the current shelf and starts the next shelf when a
 * rectangle no longer fits.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>

namespace engine {

std::optional<PixelRect> ShelfPacker::Place(int w, int h) {
    if (w <= 0 || h <= 0 || w + 2 * padding_ > width_) return std::nullopt;
    const int paddedW = w + padding_, paddedH = h + padding_;
    // With width 100 and padding 2, two rectangles 46 wide share a shelf: 48 + 48 + 2 = 98.
    if (cursorX_ + paddedW + padding_ > width_) {
        shelfTop_ += shelfHeight_;
        shelfHeight_ = 0;
        cursorX_ = 0;
    }
    const PixelRect placed{cursorX_ + padding_, shelfTop_ + padding_, w, h};
    cursorX_ += paddedW;
    shelfHeight_ = std::max(shelfHeight_, paddedH + padding_);
    return placed;
}

}  // namespace engine
