/*
 * Turns the first touch, or the primary mouse button when nothing touches the screen, into taps on
 * a world sprite. Update passes each press and release to Press and Release, which test the point
 * through Inside; isTouchedIn carries the press from one frame to the release in a later one.
 * Every change of picture goes through Show, which skips empty names.
 */
#include "game/util/NonCanvasButton.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace taptail {
namespace {}  // namespace

void NonCanvasButton::Awake() {
    if (!sprite) sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    // Read before SetInteractable below, which may put disableSprite on the renderer; the normal
    // picture could not be recovered after that.
    if (defaultSprite.empty() && sprite) defaultSprite = sprite->sprite;
    if (!bound) bound = gameObject().GetComponent<engine::BoxCollider2D>();
    SetInteractable(false);
}

void NonCanvasButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) isTouchedIn = false;
    Show(interactable ? defaultSprite : disableSprite);
}

void NonCanvasButton::Update() {
    if (!_interactable) return;
    engine::Input& input = engine().input();
    if (input.touchCount() > 0) {
        const engine::Touch touch = input.GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                Press(touch.position);
                break;
            case engine::TouchPhase::Ended:
                Release(touch.position);
                break;
            case engine::TouchPhase::Canceled:
                Cancel();
                break;
            default:
                break;
        }
        // The mouse is not read while a touch exists, so a tap that reaches both inputs counts
        // once.
        return;
    }
    if (input.GetMouseButtonDown(engine::kPrimaryMouseButton)) Press(input.mousePosition());
    if (input.GetMouseButtonUp(engine::kPrimaryMouseButton)) Release(input.mousePosition());
}

void NonCanvasButton::Press(engine::Vec2 screen) {
    if (Inside(screen)) OnTouchPressed();
}

void NonCanvasButton::Release(engine::Vec2 screen) {
    Show(defaultSprite);
    const bool pressedIn = isTouchedIn;
    // Cleared before the listeners run, and also when the release is outside, so each press yields
    // at most one tap.
    isTouchedIn = false;
    if (pressedIn && Inside(screen)) OnTouchRelease();
}

// The system took the touch away (a call, a gesture): not a tap.
void NonCanvasButton::Cancel() {
    Show(defaultSprite);
    isTouchedIn = false;
}

bool NonCanvasButton::Inside(engine::Vec2 screen) {
    engine::Camera* camera = engine().mainCamera();
    if (!bound || !camera) {
        // Logged once per button, since every press gets here.
        if (!reportedMissingSetup_)
            engine::Log::Error("NonCanvasButton '" + gameObject().name() +
                               "' needs a bound and a main camera");
        reportedMissingSetup_ = true;
        return false;
    }
    return bound->OverlapPoint(camera->ScreenToWorldPoint(screen).xy());
}

void NonCanvasButton::OnTouchPressed() {
    Show(highlightSprite);
    isTouchedIn = true;
}

void NonCanvasButton::OnTouchRelease() {
    // Restored ahead of Invoke, so a listener that disables the button leaves the disabled look
    // showing.
    Show(defaultSprite);
    onButtonPress.Invoke();
}

void NonCanvasButton::Show(const std::string& look) {
    if (!look.empty() && sprite) sprite->sprite = look;
}

}  // namespace taptail
