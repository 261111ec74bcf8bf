/*
 * Moves the camera sideways and leaves y and z alone. Start derives the bounds, then each
 * LateUpdate either follows the head or, while the game is paused, applies the player's drag. Both
 * paths ease towards a target kept within the bounds, and they share the drag state, which
 * following clears.
 */
#include "game/core/CameraController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/Common.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"

namespace taptail {

void CameraController::Start() {
    if (numMap < 1) {
        engine::Log::Error("Camera: a board of " + std::to_string(numMap) +
                           " sections; using one section");
        numMap = 1;
    }
    leftBound = startLeftBound;
    // Three sections give 2 x 6.5 + 1.5 = 14.5 with the default layout, one section gives 1.5.
    rightBound = static_cast<float>(numMap - 1) * sectionSpacing + rightMargin;
}

void CameraController::LateUpdate() {
    const float dt = engine().time().deltaTime;
    const engine::Vec3 position = transform().position();
    const Common* common = Common::ShareInstance();
    if (common && common->isGamePause)
        LookAround(position, dt);
    else
        Follow(position, dt);
}

// The head is looked up once and kept; the search runs again whenever the reference is empty.
engine::GameObject* CameraController::FindHead() {
    if (!snakeHead)
        if (MySnake* player = MySnake::InScene(scene())) snakeHead = &player->gameObject();
    return snakeHead.Get();
}

void CameraController::Follow(engine::Vec3 position, float dt) {
    // Any touch seen while following is no drag to continue once paused.
    dragFinger_ = -1;
    const engine::GameObject* head = FindHead();
    if (!head) return;
    const float x = position.x;
    const float headX = head->transform().position().x;
    float target;
    // The target keeps the head at the edge of the dead zone, not in the centre: with the camera
    // at 0 and the head at 4, it is 4 - 1.5 = 2.5.
    if (headX - x > deadZone && x <= rightBound)
        target = std::min(rightBound, headX - deadZone);
    else if (headX - x < -deadZone && x >= leftBound)
        target = std::max(leftBound, headX + deadZone);
    else
        return;
    // At 60 frames a second this covers 8 / 60, about 13%, of the remaining way per frame. The
    // clamp stops a long frame from overshooting the target.
    const float t = std::clamp(followRate * dt, 0.0f, 1.0f);
    transform().SetPosition({x + (target - x) * t, position.y, position.z});
}

void CameraController::LookAround(engine::Vec3 position, float dt) {
    const Common* common = Common::ShareInstance();
    // Read before the early return so that the last touch point stays current; otherwise the view
    // would jump by the movement made during a gate turn.
    const float drag = DragThisFrame();
    if (numMap < 2 || (common && common->isGateTurning)) return;
    const float x = position.x;
    if (x < leftBound || x > rightBound) return;
    // Dragging right shows what lies to the left: the board follows the finger.
    const float target = std::clamp(x - drag, leftBound, rightBound);
    const float t = std::clamp(lookRate * dt, 0.0f, 1.0f);
    transform().SetPosition({x + (target - x) * t, position.y, position.z});
}

float CameraController::DragThisFrame() {
    const engine::Input& input = engine().input();
    if (input.touchCount() == 0) {
        dragFinger_ = -1;
        return 0;
    }
    const engine::Touch touch = input.GetTouch(0);
    // Only the finger seen last frame continues a drag. A new one just records its position, so
    // switching fingers moves nothing.
    const bool continues =
        touch.fingerId == dragFinger_ && touch.phase == engine::TouchPhase::Moved;
    const float pixels = continues ? touch.position.x - lastDragPoint_.x : 0;
    dragFinger_ = touch.fingerId;
    lastDragPoint_ = touch.position;
    const auto* camera = gameObject().GetComponent<engine::Camera>();
    if (pixels == 0 || !camera || input.IsPointerOverUI(touch.position)) return 0;
    // The orthographic size is half the view's height, so this is world units per pixel: with size
    // 5 and 1000 pixels, a 50 pixel drag is 0.5 units.
    return pixels * 2 * camera->orthographicSize() / static_cast<float>(camera->pixelHeight());
}

}  // namespace taptail
