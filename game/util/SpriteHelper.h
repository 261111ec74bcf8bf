#pragma once

#include "engine/render/Sprite.h"

namespace taptail {

// Texture coordinates of a nine-cell picture: the outer edges and the two
// middle lines each way (v up).
struct NineCellUvs {
    float uLeft = 0, uMid3 = 0, uMid4 = 0, uRight = 0;
    float vBottom = 0, vMid1 = 0, vMid2 = 0, vTop = 0;
};

// How much of the middle cell the frame's edge cuts off on each side, as a
// share of the cell (0 when it is not cut).
struct NineCellMargins {
    float left = 0, right = 0, bottom = 0, top = 0;
};

class SpriteHelper {
  public:
    // The sprite's size in world units.
    static float GetWidth(const engine::Sprite& sprite);
    static float GetHeight(const engine::Sprite& sprite);
    static float GetWidthInPixels(const engine::Sprite& sprite);
    static float GetHeightInPixels(const engine::Sprite& sprite);

    // The picture's border drawing stays on the frame and its middle region
    // fills the middle cell, cropped by the margins. The middle lines are
    // measured on the whole texture, so the sprite should fill its texture.
    // False, with `uvs` untouched, when the sprite has no texture.
    static bool GetNineCellUvs(const engine::Sprite& sprite, const NineCellMargins& margins,
                               NineCellUvs& uvs);
};

}  // namespace taptail
