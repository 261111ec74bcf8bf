/*
 * Derives a sprite's short name from its path and tells whether drawing it would show anything.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/GameObject.h"

namespace engine {

std::string_view SpriteRenderer::spriteName() const {
    // The result points into sprite and is valid only until that string changes.
    const std::string_view path = sprite;
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool SpriteRenderer::isVisible() const {
    return enabled && (!sprite.empty() || texture) && color.a > 0 && !IsDestroyed() &&
           gameObject().activeInHierarchy();
}

}  // namespace engine
