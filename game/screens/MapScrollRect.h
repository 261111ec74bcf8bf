#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraMovement.h"
#include "game/util/NonCanvasButton.h"

namespace taptail {

// The map's touch area: a full-screen UI element whose vertical drags
// scroll `content` (the anchored y is the scroll position), kept within
// [lowest, highest], with the camera following. The map's sprite buttons
// read raw touches, so this element also tells them which presses are not
// theirs: a press that turns into a drag, or one that began on UI drawn over
// the map (the top bar, a popup).
class MapScrollRect : public engine::Behaviour, public engine::DragHandler {
  public:
    engine::Ref<engine::RectTransform> content;
    engine::Ref<CameraMovement> cameraMovement;
    float lowest = 0;
    float highest = 0;
    std::vector<engine::Ref<NonCanvasButton>> mapButtons;

    float scroll() const;
    // Moves the content at once (clamped) and the camera with it.
    void SetScroll(float y);
    // Tweens the content there (clamped) with out-sine easing; a drag stops
    // it. Returns where it will stop.
    float ScrollTo(float y, float duration);
    float Clamp(float y) const;
    bool isScrolling() const { return scrollTween_.IsActive(); }

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData&) override {}

  protected:
    void LateUpdate() override;

  private:
    void CancelButtonPresses();
    // True when a press began this frame on UI that lies over this element.
    bool PressBeganOverOtherUi();

    engine::TweenHandle scrollTween_;
};

}  // namespace taptail
