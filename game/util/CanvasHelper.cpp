/*
 * Forwards canvas operations to the transform search and to the canvas's own raycast filter.
 */
#include "game/util/CanvasHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/util/IgnoreRaycast.h"
#include "game/util/TransformHelper.h"

namespace taptail {

engine::Transform* CanvasHelper::FindInChildren(engine::Canvas& canvas, const std::string& name) {
    return TransformHelper::FindInChildren(canvas.transform(), name);
}

void CanvasHelper::SetInteractable(engine::Canvas& canvas, bool value) {
    // The lookup covers the canvas object itself; without the filter the call changes nothing.
    if (auto* filter = canvas.gameObject().GetComponent<IgnoreRaycast>())
        filter->interactable = value;
}

}  // namespace taptail
