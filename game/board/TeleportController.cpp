/*
 * Threads the snake through a pair of linked ends, one piece at a time. At start an end looks up
 * its partner by tag and group. The head's entry raises the shared count in Common, turns on the
 * effects of both ends and jumps, and Jump tells the piece behind which destination to take. A
 * body piece jumps only if it was given this end's destination, so the passage runs from head to
 * tail. The tail's jump turns the effects off and, after a delay, lowers the count.
 */
#include "game/board/TeleportController.h"

#include <cmath>
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardElement.h"
#include "game/board/ExitDirection.h"
#include "game/core/Common.h"
#include "game/core/InputController.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"

namespace taptail {

namespace {

// Within this many degrees a piece already faces the exit direction.
constexpr float kFacingTolerance = 0.5f;

void SetEmission(engine::GameObject* object, bool on) {
    if (!object) return;
    if (auto* particles = object->GetComponent<engine::ParticleSystem>())
        particles->SetEmissionEnabled(on);
}

}  // namespace

void TeleportController::Start() {
    // Idle ends show nothing, however the effect was authored.
    DisableEffect();
    FindDestination();
}

// Reads only the tag and group number of the other ends, so the pairing does not depend on which
// end starts first. If several ends match, the last one found is kept; if none does, destination
// stays empty and no piece jumps from here.
void TeleportController::FindDestination() {
    const bool isA = gameObject().CompareTag(Settings::TeleportA);
    if (!isA && !gameObject().CompareTag(Settings::TeleportB)) {
        engine::Log::Error("Teleport '" + gameObject().name() +
                           "' is tagged neither TeleportA nor TeleportB; it stays shut");
        return;
    }
    destination.Reset();
    for (engine::GameObject* end :
         scene().FindGameObjectsWithTag(isA ? Settings::TeleportB : Settings::TeleportA)) {
        const auto* other = end->GetComponent<TeleportController>();
        if (other && other->teleportGroup == teleportGroup) destination = end;
    }
    if (!destination)
        engine::Log::Error("Teleport '" + gameObject().name() + "' of group " +
                           std::to_string(teleportGroup) + " has no paired end; it stays shut");
}

void TeleportController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    const bool isHead = object.name() == Settings::SnakeHead;
    if (!isHead && !object.CompareTag(Settings::SnakeTail)) return;
    auto* piece = object.GetComponent<SnakeSegment>();
    auto* to = destination ? destination->GetComponent<TeleportController>() : nullptr;
    if (piece && to && piece->isCanTeleport) {
        if (isHead) {
            // Counted once per passage, by the head; the tail's EndTeleport takes it back.
            if (Common* common = Common::ShareInstance()) ++common->teleportCount;
            EnableEffect();
            to->EnableEffect();
            Jump(*piece, *to);
            BoardElement::PlaySound(SoundID::Teleport);
        } else if (piece->nextTeleportDestination != destination) {
            // Segments only follow their leader: an end the piece ahead did
            // not use leaves them where they are.
            engine::Log::Info("NULL DES");
        } else {
            Jump(*piece, *to);
            if (piece->isTail) {
                DisableEffect();
                to->DisableEffect();
            }
        }
    }
    // Outside the jump's condition, so a head entering an unpaired end has its turns blocked too.
    if (isHead) BlockTurns(object);
}

void TeleportController::Jump(SnakeSegment& piece, const TeleportController& to) {
    engine::Transform& transform = piece.transform();
    // Taken before the move, because the piece behind is told both where this one went in and
    // where it came out.
    const engine::Vec3 entry = transform.position();
    const auto angle = static_cast<float>(ExitDirection::Rotation(static_cast<int>(to.direction)));
    // The remainder folds the difference into -180 to 180: a piece at 359.8 with an exit angle of
    // 0 is off by 0.2, not 359.8, and keeps its rotation.
    if (std::fabs(std::remainder(transform.rotationZ() - angle, 360.0f)) > kFacingTolerance)
        transform.SetRotationZ(angle);
    const engine::Vec3 exit = to.transform().position();
    transform.SetPosition({exit.x, exit.y, transform.position().z});
    if (!piece.gameObject().CompareTag(Settings::SnakeHead)) {
        // The piece ahead has already come out: line up one spacing behind it.
        piece.LandBehindPieceAhead();
        if (piece.isTail) StartRoutine(EndTeleportLater());
    }
    // The flag is cleared after this call, so false is the value the piece leaves with.
    piece.EnableTeleport();
    // Arriving inside the far end must not send it straight back.
    piece.isCanTeleport = false;
    if (SnakeSegment* behind = piece.prevSegment.Get()) {
        // Without this the piece behind would fail the destination check in OnTriggerEnter2D and
        // stay at the entrance.
        behind->nextTeleportDestination = destination;
        behind->NoteJumpAhead(entry, transform.position());
    }
}

void TeleportController::BlockTurns(engine::GameObject& head) const {
    if (auto* input = head.GetComponent<InputController>())
        input->lastDoActionTime = static_cast<float>(engine().time().time);
}

engine::Routine TeleportController::EndTeleportLater() {
    co_await engine::WaitForSeconds{kEndTeleportSeconds};
    EndTeleport();
}

// Stops at zero, so a surplus call cannot make the count negative.
void TeleportController::EndTeleport() {
    Common* common = Common::ShareInstance();
    if (common && common->teleportCount > 0) --common->teleportCount;
}

void TeleportController::EnableEffect() {
    SetEffectEmission(true);
}
void TeleportController::DisableEffect() {
    SetEffectEmission(false);
}

void TeleportController::SetEffectEmission(bool on) {
    engine::GameObject* effect = teleportEffect.Get();
    if (!effect) return;
    SetEmission(effect, on);
    if (!effect->children().empty()) SetEmission(effect->children().front(), on);
}

}  // namespace taptail
