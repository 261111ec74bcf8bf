/*
 * Reuses the start point's snake lookup and placement for a second snake, under its own holder
 * tag. Start finds the snake and places it; a reset reopens the hole, resets the snake if there is
 * one, then places it again.
 */
#include "game/board/FemaleStartPointController.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"
#include "game/core/FemaleSnake.h"
#include "game/core/Settings.h"

namespace taptail {

const std::string& FemaleStartPointController::HolderTag() const {
    return Settings::FemaleSnakeHolderTag;
}

void FemaleStartPointController::Start() {
    FindSnakeElement();
    ReturnPosition();
}

void FemaleStartPointController::ResetFemaleSnake() {
    Reopen();
    if (snake)
        if (auto* female = snake->GetComponent<FemaleSnake>()) female->ResetSnake();
    ReturnPosition();
}

void FemaleStartPointController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    const Common* common = Common::ShareInstance();
    // Until isSnakeGoOut is set, a head touching the hole costs nothing.
    if (!common || !common->isSnakeGoOut) return;
    engine::Log::Info("HIT");
    BoardElement::LoseLife(other.gameObject());
}

}  // namespace taptail
