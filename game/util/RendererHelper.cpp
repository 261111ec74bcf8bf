/*
 * Writes a texture name or a colour into a mesh renderer's fields, taking a null renderer as
 * nothing to do.
 */
#include "game/util/RendererHelper.h"

#include "engine/render/MeshRenderer.h"

namespace taptail {

void RendererHelper::SetTexture(engine::MeshRenderer* renderer, const std::string& texture) {
    if (renderer) renderer->texture = texture;
}

void RendererHelper::SetColor(engine::MeshRenderer* renderer, engine::Color color) {
    if (renderer) renderer->color = color;
}

}  // namespace taptail
