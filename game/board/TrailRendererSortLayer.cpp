/*
 * Moves the sprite renderer on its own object to the trail's sorting layer once, at start; an
 * object without a renderer is logged and left as it is.
 */
#include "game/board/TrailRendererSortLayer.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace taptail {

void TrailRendererSortLayer::Start() {
    auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        engine::Log::Error("\"" + gameObject().name() +
                           "\" has no renderer to draw its trail on \"" + kLayer + "\"");
        return;
    }
    renderer->sortingLayerName = kLayer;
}

}  // namespace taptail
