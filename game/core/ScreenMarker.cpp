/*
 * Moves the marker's picture to the screen position of a world point on every frame, after the
 * ordinary updates, so that camera movement of the same frame is included.
 */
#include "game/core/ScreenMarker.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace taptail {

void ScreenMarker::LateUpdate() {
    const engine::Camera* camera = engine().mainCamera();
    const auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!camera || !canvas || gameObject().children().empty()) return;
    engine::GameObject& picture = *gameObject().children().front();
    auto* rect = picture.GetComponent<engine::RectTransform>();
    if (!rect) return;
    // World to screen pixels, then to the canvas's own units, which differ from pixels when the
    // canvas is scaled.
    rect->anchoredPosition =
        canvas->ScreenToCanvas(camera->WorldToScreenPoint(transform().position()));
    // Real time: the board stands still while the markers show.
    const float pulse =
        1 + kPulse * std::sin(static_cast<float>(engine().time().unscaledTime) * kPulsePerSecond);
    // The scale swings between 0.88 and 1.12, one full pulse in 2 * pi / 4, about 1.6 seconds.
    picture.transform().SetLocalScale({pulse, pulse, 1});
}

}  // namespace taptail
