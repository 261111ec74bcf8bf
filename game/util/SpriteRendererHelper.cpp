/*
 * Answers size queries and changes colours for a sprite renderer. The renderer's sprite serves as
 * a key, so each query looks it up in GameSprites and passes the result to SpriteHelper, with
 * nothing cached here. The colour setters replace the whole colour with one that ColorChannels
 * derives from the current one.
 */
#include "game/util/SpriteRendererHelper.h"

#include "engine/render/SpriteRenderer.h"
#include "game/util/ColorChannels.h"
#include "game/util/GameSprites.h"
#include "game/util/SpriteHelper.h"

namespace taptail {

float SpriteRendererHelper::GetWidth(const engine::SpriteRenderer& renderer) {
    return SpriteHelper::GetWidth(GameSprites::Get(renderer.sprite));
}

float SpriteRendererHelper::GetHeight(const engine::SpriteRenderer& renderer) {
    return SpriteHelper::GetHeight(GameSprites::Get(renderer.sprite));
}

float SpriteRendererHelper::GetWidthInPixels(const engine::SpriteRenderer& renderer) {
    return SpriteHelper::GetWidthInPixels(GameSprites::Get(renderer.sprite));
}

float SpriteRendererHelper::GetHeightInPixels(const engine::SpriteRenderer& renderer) {
    return SpriteHelper::GetHeightInPixels(GameSprites::Get(renderer.sprite));
}

void SpriteRendererHelper::SetRGB(engine::SpriteRenderer& renderer, float r, float g, float b) {
    renderer.color = ColorChannels::WithRGB(renderer.color, r, g, b);
}

void SpriteRendererHelper::SetAlpha(engine::SpriteRenderer& renderer, float a) {
    renderer.color = ColorChannels::WithAlpha(renderer.color, a);
}

}  // namespace taptail
