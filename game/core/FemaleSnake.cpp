/*
 * Runs the second snake's body: collecting its pieces, turning, growing and going back to its
 * starting state. Growth asked for while the tail rounds a bend is counted in
 * pendingAddChildCount, and Update works it off later. A reset uses the same counter to regrow the
 * starting length. The head's segment passes turns on to the chain, while lastChild marks where
 * the next piece goes.
 */
#include "game/core/FemaleSnake.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"
#include "game/core/FemaleInputController.h"
#include "game/core/Settings.h"
#include "game/core/SnakeChain.h"
#include "game/core/SnakeHeadEffects.h"
#include "game/core/SnakeSegment.h"

namespace taptail {
void FemaleSnake::Awake() {
    segment = gameObject().GetComponent<SnakeSegment>();
    SnakeChain::FindStart(gameObject(), snakeHolder, midSegment, lastSegment, childList, lastChild);
    SnakeHeadEffects::FindHelmetEffects(snakeHelmet.Get(), helmetStarPS, helmetRingPS);
}

void FemaleSnake::TurnRight() {
    Turn(true);
}
void FemaleSnake::TurnLeft() {
    Turn(false);
}

// The marker must be placed before the segment turns, since it takes the head's position and its
// rotation from before the bend. With an empty childList there is no body to cover, so no marker
// is made.
void FemaleSnake::Turn(bool right) {
    turnPos = transform().position();
    // The marker fills the bend until the tail has gone round it.
    const engine::Prefab& marker = right ? snakeCornerPref : snakeCornerFlipPref;
    if (!childList.empty() && marker.valid())
        scene().Instantiate(marker, turnPos, transform().rotationZ());
    if (!segment) return;
    if (right)
        segment->OnTurnRight();
    else
        segment->OnTurnLeft();
}

void FemaleSnake::AddChild() {
    Common* common = Common::ShareInstance();
    // A segment hung behind a tail still going round a bend would point
    // the wrong way: it waits until the tail is round.
    if (common && common->isFemaleTailReachedCorner) {
        ++pendingAddChildCount;
        return;
    }
    if (!snakeSegmentPref.valid()) {
        engine::Log::Error("Cannot grow the second snake: it has no segment template");
        return;
    }
    // Without a last child the head itself is the end of the chain.
    engine::GameObject* last = lastChild ? lastChild.Get() : &gameObject();
    SnakeSegment* lastPiece = last->GetComponent<SnakeSegment>();
    if (!lastPiece) {
        engine::Log::Error("Cannot grow the second snake: its tail carries no SnakeSegment");
        return;
    }
    const float rotation = last->transform().rotationZ();
    engine::GameObject& piece = scene().Instantiate(
        snakeSegmentPref, last->transform().position() + SnakeSegment::GetParentDirection(rotation),
        rotation, snakeHolder.Get());
    SnakeSegment* newPiece = piece.GetComponent<SnakeSegment>();
    if (!newPiece) {
        engine::Log::Error(
            "Cannot grow the second snake: its segment template has no SnakeSegment");
        // Nothing has been linked yet, so destroying the piece leaves the chain as it was.
        scene().Destroy(piece);
        return;
    }
    lastPiece->LinkBehind(*newPiece);
    // The new piece trails the old tail, so it takes over the same teleport destination.
    newPiece->nextTeleportDestination = lastPiece->nextTeleportDestination;
    // The old tail becomes a body piece; the new one gets the tail sprite in the next Update.
    SetSprite(last, segmentSprite);
    childList.emplace_back(&piece);
    lastChild = &piece;
}

void FemaleSnake::ResetSnake() {
    SnakeChain::Shrink(segment.Get(), midSegment, lastSegment, childList, lastChild,
                       [this](engine::GameObject& piece) { scene().Destroy(piece); });
    SetSprite(midSegment.Get(), segmentSprite);
    // Clears the markers of bends that the tail had not finished when the run ended.
    for (engine::GameObject* corner : scene().FindGameObjectsWithTag(Settings::FemaleSnakeCorner))
        scene().Destroy(*corner);
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger(Settings::SnakeResetTrigger);
    // The starting pieces are not added here but by Update, once the snake may move and its tail
    // is clear of a bend.
    pendingAddChildCount = initialAddChildCount;
    isStart = false;
    isHaveHelmet = false;
    // A turn still waiting from the lost run would otherwise be carried out in the new one.
    if (auto* input = gameObject().GetComponent<FemaleInputController>()) input->CancelTurns();
}

void FemaleSnake::PlaySnakeEffect() {
    BoardElement::SetEatTrigger(gameObject());
}

void FemaleSnake::PunchBody() {
    if (segment) segment->PunchSegment();
}

void FemaleSnake::AddSmoke() {
    BoardElement::TakeEffect(Settings::SnakeHitWallPool, transform().position());
}
void FemaleSnake::AddWater() {
    BoardElement::TakeEffect(Settings::SnakeHitWaterPool, transform().position());
}
void FemaleSnake::AddHit() {
    BoardElement::TakeEffect(Settings::SnakeHitMonsterPool, transform().position());
}

// The picture sits on the piece's first child. A null piece, one without children or an empty
// sprite name changes nothing, so callers may pass an empty lastChild.
void FemaleSnake::SetSprite(engine::GameObject* piece, const std::string& sprite) {
    if (!piece || piece->children().empty() || sprite.empty()) return;
    if (auto* renderer = piece->children().front()->GetComponent<engine::SpriteRenderer>())
        renderer->sprite = sprite;
}

void FemaleSnake::Update() {
    SetSprite(lastChild.Get(), tailSprite);
    const Common* common = Common::ShareInstance();
    if (common && !common->isFemaleTailReachedCorner && !common->isCantMove) {
        // The count is taken and cleared before the loop because AddChild may raise the counter
        // again when it has to postpone. Pieces postponed that way are kept for a later frame
        // instead of prolonging this loop.
        const int count = pendingAddChildCount;
        pendingAddChildCount = 0;
        for (int i = 0; i < count; ++i) AddChild();
    }
    SnakeHeadEffects::ShowHelmet(isHaveHelmet, helmetStarPS.Get(), helmetRingPS.Get());
    SnakeHeadEffects::SenseFood(gameObject(), isNearFood);
}

// Running the head into anything tagged as a snake's tail costs a life.
void FemaleSnake::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(Settings::SnakeTail)) BoardElement::LoseLife(gameObject());
}

}  // namespace taptail
