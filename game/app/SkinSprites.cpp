/*
 * Resolves plain sprite names to skin atlas names.
 */
#include "game/app/SkinSprites.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/progress/ReSkinAnimation.h"

namespace taptail {

std::string SkinSpriteName(const engine::SpriteRenderer& renderer) {
    const auto* skin = renderer.gameObject().GetComponent<ReSkinAnimation>();
    // A name with a slash already is a full path, so it gets no second prefix.
    if (!skin || renderer.sprite.find('/') != std::string::npos) return renderer.sprite;
    return "Snake/" + skin->spriteSheetName + "/" + renderer.sprite;
}

}  // namespace taptail
