/*
 * Turns vertical drags and programmed moves into one clamped scroll position and keeps the camera
 * in step with it. OnDrag and the tween made by ScrollTo both go through SetScroll, which clamps,
 * moves the content and then updates the camera. scrollTween_ is killed before a drag or a new
 * tween takes over, so an old tween does not pull the content back.
 */
#include "game/screens/MapScrollRect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace taptail {
namespace {}  // namespace

float MapScrollRect::scroll() const {
    return content ? content->anchoredPosition.y : 0;
}

float MapScrollRect::Clamp(float y) const {
    // std::clamp needs a lower bound that is not above the upper one. With lowest 300 and highest
    // 200 the range shrinks to 200..200, so the content rests at highest.
    return std::clamp(y, std::min(lowest, highest), highest);
}

void MapScrollRect::SetScroll(float y) {
    if (!content) return;
    content->anchoredPosition.y = Clamp(y);
    if (cameraMovement) cameraMovement->CameraPosUpdate();
}

float MapScrollRect::ScrollTo(float y, float duration) {
    const float target = Clamp(y);
    scrollTween_.Kill();
    scrollTween_ = engine()
                       .tweens()
                       .Value([this] { return scroll(); }, [this](float v) { SetScroll(v); },
                              target, duration, this)
                       .SetEase(engine::Ease::OutSine);
    return target;
}

void MapScrollRect::OnBeginDrag(const engine::PointerEventData&) {
    scrollTween_.Kill();
    CancelButtonPresses();
}

void MapScrollRect::OnDrag(const engine::PointerEventData& data) {
    if (!content) return;
    // Pixels become canvas units: at a scale of 2, a finger moving up 30 pixels gives delta.y -30
    // and raises the scroll by 15.
    const float pixelsPerUnit = content->ScreenScale();
    if (pixelsPerUnit <= 0) return;
    // Screen y runs down, the canvas's up.
    SetScroll(scroll() - data.delta.y / pixelsPerUnit);
}

void MapScrollRect::LateUpdate() {
    if (PressBeganOverOtherUi()) CancelButtonPresses();
}

bool MapScrollRect::PressBeganOverOtherUi() {
    engine::Input& input = engine().input();
    engine::Vec2 position;
    if (input.touchCount() > 0) {
        const engine::Touch touch = input.GetTouch(0);
        if (touch.phase != engine::TouchPhase::Began) return false;
        position = touch.position;
    } else if (input.GetMouseButtonDown(engine::kPrimaryMouseButton)) {
        position = input.mousePosition();
    } else {
        return false;
    }
    const auto* events = scene().FindObjectOfType<engine::EventSystem>();
    if (!events) return false;
    const std::vector<engine::GameObject*> hits = events->RaycastAll(position);
    // The first hit is taken as the topmost one. A press that hits no UI at all is left to the
    // buttons.
    return !hits.empty() && hits.front() != &gameObject();
}

void MapScrollRect::CancelButtonPresses() {
    for (const engine::Ref<NonCanvasButton>& button : mapButtons)
        if (button) button->isTouchedIn = false;
}

}  // namespace taptail
