/*
 * Keeps the exit's trigger shape and facing flag up to date each frame, and judges a snake head
 * that touches it. Both the shape and the verdict depend on Common's star count being above zero.
 * A contact ends either in the level's completion or in a lost life, and the facing is worked out
 * again at that moment rather than taken from the last Update.
 */
#include "game/board/EndPointController.h"

#include <charconv>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardElement.h"
#include "game/board/BoardMath.h"
#include "game/board/ExitDirection.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"

namespace taptail {
namespace {

// The shortest text that reads back as the same float ("180", "89.99999").
std::string FloatText(float value) {
    // The shortest form of a float fits well within 32 characters, so the conversion's error code
    // is not looked at.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace

void EndPointController::PlayOpenFX() {
    if (closeFx) closeFx->SetActive(false);
    if (openFx) openFx->SetActive(true);
}

void EndPointController::ResetFX() {
    if (closeFx) closeFx->SetActive(true);
    if (openFx) openFx->SetActive(false);
}

void EndPointController::Update() {
    UpdateSnakeDirection();
    ShapeTrigger();
}

void EndPointController::UpdateSnakeDirection() {
    // With no snake held, this call only looks for the player and leaves the flag as it was; the
    // facing is first judged on the next call. The trigger handler sets _snake beforehand, so its
    // call judges at once.
    if (!_snake) {
        if (MySnake* player = MySnake::InScene(scene())) _snake = &player->gameObject();
        return;
    }
    const auto accepted = static_cast<float>(ExitDirection::Rotation(static_cast<int>(direction)));
    const float angle = BoardMath::AngleBetweenRotations(accepted, _snake->transform().rotationZ());
    // The head must point opposite to the hole's direction. For Left the hole's rotation is 90, so
    // a head at 270 differs by 180 and is accepted, while a head at 90 differs by 0 and is
    // refused.
    isSnakeRightDirection = BoardMath::Approximately(angle, 180.0f);
}

void EndPointController::ShapeTrigger() {
    const Common* common = Common::ShareInstance();
    auto* trigger = gameObject().GetComponent<engine::BoxCollider2D>();
    if (!common || !trigger) return;
    const bool open = common->star > 0;
    const engine::Vec2 offset = open ? kOpenOffset : kClosedOffset;
    const engine::Vec2 size = open ? kOpenSize : kClosedSize;
    // The setters run only on a change, so the collider is left alone on frames where the star
    // count has not opened or closed the hole.
    if (trigger->offset() != offset) trigger->SetOffset(offset);
    if (trigger->size() != size) trigger->SetSize(size);
}

void EndPointController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    Common* common = Common::ShareInstance();
    if (!common) return;
    // The way out is the player's: the second snake's head meets the
    // hole as an obstacle.
    if (!other.gameObject().GetComponent<MySnake>()) {
        BoardElement::LoseLife(other.gameObject());
        return;
    }
    // The head may have turned since the last frame: judge the facing it
    // enters with.
    _snake = &other.gameObject();
    UpdateSnakeDirection();
    if (common->star > 0 && isSnakeRightDirection) {
        if (GameManager* manager = GameManager::Instance())
            manager->OnMapCompleted();
        else
            engine::Log::Error("No GameManager to complete the level");
        // Set even without a manager: a correct entry stops play and does not fall through to the
        // lost life below.
        common->isCantMove = true;
        return;
    }
    // Only the facing can be wrong here when a star is held; a touch without a star loses the life
    // with no log line.
    if (common->star > 0) {
        engine::Log::Info("Wrong Direction");
        const float facing = BoardMath::AngleBetweenRotations(other.transform().rotationZ(), 0);
        engine::Log::Info("Direction:" + FloatText(facing));
    }
    BoardElement::LoseLife(other.gameObject());
}

}  // namespace taptail
