/*
 * Places the snake at its starting hole and closes the hole once the head has left.
 * FindSnakeElement has to fill the three references before ReturnPosition can place anything. The
 * head's exit sets isSnakeGoOut in Common and starts a delayed routine that shows the cover. The
 * same flag makes a later touch by the head cost a life.
 */
#include "game/board/StartPointController.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardElement.h"
#include "game/board/ExitDirection.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {

using engine::Vec3;

void StartPointController::FindSnakeElement() {
    engine::GameObject* holder = scene().FindWithTag(HolderTag());
    if (!holder) {
        engine::Log::Error("Cannot Find " + HolderTag() + " Object");
        return;
    }
    snake = SceneObjectHelper::FindInChildren(*holder, Settings::SnakeHead);
    midSegment = SceneObjectHelper::FindInChildren(*holder, Settings::SnakeMidSegment);
    lastSegment = SceneObjectHelper::FindInChildren(*holder, Settings::SnakeLastSegment);
}

const std::string& StartPointController::HolderTag() const {
    return Settings::SnakeHolderTag;
}

void StartPointController::Reopen() {
    if (engine::GameObject* cover =
            SceneObjectHelper::FindInChildren(gameObject(), Settings::StartPointCover))
        cover->SetActive(false);
}

void StartPointController::ReturnPosition() {
    if (!snake || !midSegment || !lastSegment) {
        engine::Log::Error("The start point has no snake to place");
        return;
    }
    const auto rotation = static_cast<float>(ExitDirection::Rotation(static_cast<int>(direction)));
    engine::Transform& head = snake->transform();
    head.SetRotationZ(rotation);
    const Vec3 centre = transform().position();
    // The up vector is read after the rotation is set, so it points along the exit. With a spacing
    // of 0.3 and an exit along +x, a hole at (2, 1) puts the head at (2.3, 1). The head keeps its
    // own z.
    const engine::Vec2 up = head.up() * Settings::SnakeComponentSpace;
    head.SetPosition({centre.x + up.x, centre.y + up.y, head.position().z});

    const Vec3 behind = SnakeSegment::GetParentDirection(rotation);
    midSegment->transform().SetRotationZ(rotation);
    // Each segment is placed from the piece ahead of it, so the order head, middle, last must
    // stay.
    midSegment->transform().SetPosition(head.position() + behind);
    lastSegment->transform().SetRotationZ(rotation);
    lastSegment->transform().SetPosition(midSegment->transform().position() + behind);
}

void StartPointController::OnTriggerExit2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    Common* common = Common::ShareInstance();
    if (!common) return;
    common->isSnakeGoOut = true;
    // A second exit within the delay restarts the wait instead of leaving two routines running.
    StopRoutine(closing_);
    closing_ = StartRoutine(CloseAfterSnakeLeft());
}

engine::Routine StartPointController::CloseAfterSnakeLeft() {
    co_await engine::WaitForSeconds{Settings::SnakeGoOutTime};
    // A board reset within the delay has opened the hole again: leave it open.
    const Common* common = Common::ShareInstance();
    if (!common || !common->isSnakeGoOut) co_return;
    if (engine::GameObject* cover =
            SceneObjectHelper::FindInChildren(gameObject(), Settings::StartPointCover))
        cover->SetActive(true);
}

void StartPointController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    const Common* common = Common::ShareInstance();
    // The head starts out close to the hole, so touching it costs nothing until the flag says it
    // has left.
    if (common && common->isSnakeGoOut) BoardElement::LoseLife(other.gameObject());
}

}  // namespace taptail
