/*
 * Measures sprites in world units and pixels, and derives the texture coordinates for drawing a
 * picture in nine cells.
 */
#include "game/util/SpriteHelper.h"

namespace taptail {

float SpriteHelper::GetWidth(const engine::Sprite& sprite) {
    return sprite.boundsSize().x;
}

float SpriteHelper::GetHeight(const engine::Sprite& sprite) {
    return sprite.boundsSize().y;
}

float SpriteHelper::GetWidthInPixels(const engine::Sprite& sprite) {
    // A width of 2 units at 100 pixels per unit gives 200 pixels.
    return GetWidth(sprite) * sprite.pixelsPerUnit;
}

float SpriteHelper::GetHeightInPixels(const engine::Sprite& sprite) {
    return GetHeight(sprite) * sprite.pixelsPerUnit;
}

bool SpriteHelper::GetNineCellUvs(const engine::Sprite& sprite, const NineCellMargins& margins,
                                  NineCellUvs& uvs) {
    if (!sprite.hasTexture()) return false;
    const float w = sprite.textureSize.x, h = sprite.textureSize.y;
    const engine::Sprite::Rect& rect = sprite.textureRect;
    NineCellUvs out;
    // The outer edges come from the sprite's rectangle, while the middle lines below start from
    // the border widths.
    out.uLeft = (rect.x + sprite.textureRectOffset.x) / w;
    out.uRight = out.uLeft + rect.width / w;
    out.vBottom = (rect.y + sprite.textureRectOffset.y) / h;
    out.vTop = out.vBottom + rect.height / h;
    out.vMid1 = sprite.border.bottom / h;
    out.vMid2 = 1 - sprite.border.top / h;
    out.uMid3 = sprite.border.left / w;
    out.uMid4 = 1 - sprite.border.right / w;
    // Each crop is a share of the uncropped middle region.
    const float middleU = out.uMid4 - out.uMid3, middleV = out.vMid2 - out.vMid1;
    // Both spans are fixed before a line moves, so opposite crops do not affect each other. Left
    // and right borders of 20 on a texture 100 wide give 0.2 and 0.8; a left margin of 0.25 then
    // moves 0.2 to 0.35.
    if (margins.left > 0) out.uMid3 += middleU * margins.left;
    if (margins.right > 0) out.uMid4 -= middleU * margins.right;
    if (margins.bottom > 0) out.vMid1 += middleV * margins.bottom;
    if (margins.top > 0) out.vMid2 -= middleV * margins.top;
    uvs = out;
    return true;
}

}  // namespace taptail
