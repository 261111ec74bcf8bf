#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Decides which of a frame's first draw calls (the clear, fills, sprites)
// can come from a layer drawn in an earlier frame: the calls the frame
// repeats from the one before, drawn in their own order, provided none of
// them is covered by an earlier call that is not in the layer. A call not
// in the layer is drawn after it, in the frame's order; where it does not
// overlap a layer call, that order changes no pixel. The board's ground and
// walls are drawn once this way while the snake and the pieces move.
class StaticLayer {
  public:
    enum class Kind { Clear, Fill, Sprite };
    struct Call {
        Kind kind = Kind::Sprite;
        SpriteQuad quad;         // Sprite; its label is not compared
        PixelRect rect;          // Fill
        Color color;             // Clear and Fill
        PixelRect footprint;     // the pixels it may change
        bool operator==(const Call& other) const;
    };
    struct Plan {
        // Empty: no layer, every call drawn in order.
        std::vector<std::size_t> layer;
        std::vector<std::size_t> rest;
        // The layer is to be drawn anew from `layer` before it is used.
        bool redraw = false;
    };

    // A frame's calls, the clear first; remembers the layer it plans.
    Plan Place(const std::vector<Call>& calls);
    // The layer's pixels are gone: the next plan draws it anew.
    void Forget();

  private:
    // Calls found in `reference` (as many times as there) and not under an
    // earlier call left out go to the layer; false when the clear does not.
    static bool Assign(const std::vector<Call>& calls, const std::vector<Call>& reference,
                       Plan& plan);

    std::vector<Call> layer_;
    std::vector<Call> previous_;
};

}  // namespace engine
