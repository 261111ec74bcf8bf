/*
 * Turns the linked gate when the snake's head enters, then ignores the head until the tail has
 * left. Entering sets isTurnGateCorner; the exit of a piece marked isTail, or ResetRemote, clears
 * it.
 */
#include "game/board/GateCornerRemoteController.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/board/GateCornerController.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"

namespace taptail {

void GateCornerRemoteController::Start() {
    if (!gateCorner)
        engine::Log::Error("Gate switch '" + gameObject().name() + "' has no gate to turn");
}

void GateCornerRemoteController::OnTriggerEnter2D(engine::Collider2D& other) {
    GateCornerController* gate = gateCorner.Get();
    if (!gate || !BoardElement::IsSnakeHead(other) || isTurnGateCorner) return;
    if (remoteEffect.valid()) BoardElement::TakeEffect(RemoteEffectPool, transform().position());
    isTurnGateCorner = true;
    gate->RotateGate();
}

void GateCornerRemoteController::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(Settings::SnakeTail)) return;
    // The tag alone does not decide: the piece must also be marked as the tail now, or the switch
    // stays latched.
    const auto* piece = other.gameObject().GetComponent<SnakeSegment>();
    if (piece && piece->isTail) isTurnGateCorner = false;
}

void GateCornerRemoteController::ResetRemote() {
    isTurnGateCorner = false;
}

}  // namespace taptail
