/*
 * Runs the snake from its head: it keeps the list of body pieces, grows and shrinks it, and drives
 * the effects shown on the head. Awake gathers the pieces and must have run before AddChild or
 * ResetSnake, which edit the same childList and lastChild and then call RecalculateSegment to fit
 * sizes and sprites to the new length. Helmet state lives in the shared Common object: the wear
 * and destroy calls only set its flag, and Update passes it on to the particles. Turns, sounds and
 * hit effects are handed to SnakeSegment and BoardElement.
 */
#include "game/core/MySnake.h"

#include "engine/render/SpriteRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"
#include "game/core/InputController.h"
#include "game/core/Settings.h"
#include "game/core/SnakeChain.h"
#include "game/core/SnakeHeadEffects.h"
#include "game/core/SnakeSegment.h"
#include "game/core/SnakeTemplates.h"
#include "game/progress/ReSkinAnimation.h"
#include "game/progress/UserData.h"
#include "game/screens/SoundID.h"
#include "game/util/ObjectPool.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

const std::string kDelayDirectionId = "DelayDirection";

const std::string kTailSprite = "duoi";

// The skin component is looked for on the piece's first child, its drawing. A null piece or one
// without children is left alone.
void SetSkin(engine::GameObject* piece, const std::string& sheet) {
    if (!piece || piece->children().empty()) return;
    if (auto* skin = piece->children().front()->GetComponent<ReSkinAnimation>())
        skin->spriteSheetName = sheet;
}

}  // namespace

void MySnake::Awake() {
    segment = gameObject().GetComponent<SnakeSegment>();
    // Fills the holder, the two fixed segments and the list. The skinning and sizing below read
    // them, so this has to come first.
    SnakeChain::FindStart(gameObject(), snakeHolder, midSegment, lastSegment, childList, lastChild);

    SnakeHeadEffects::FindHelmetEffects(snakeHelmet.Get(), helmetStarPS, helmetRingPS);

    const std::string sheet =
        ReSkinAnimation::SheetNameFor(UserData::Instance().SelectedSkinIndex());
    SetSkin(midSegment.Get(), sheet);
    SetSkin(lastSegment.Get(), sheet);
    if (auto* tongue = SceneObjectHelper::FindInChildren(gameObject(), "Toungle"))
        if (auto* skin = tongue->GetComponent<ReSkinAnimation>()) skin->spriteSheetName = sheet;
    // The segment template is skinned when a pooled copy is taken (AddChild).
    RecalculateSegment();
}

void MySnake::TurnRight() {
    if (segment) segment->OnTurnRight();
    BoardElement::PlaySound(SoundID::SnakeTurn);
}

void MySnake::TurnLeft() {
    if (segment) segment->OnTurnLeft();
    BoardElement::PlaySound(SoundID::SnakeTurn);
}

// A piece that cannot be had or linked leaves the chain as it was, since childList and lastChild
// change only after both checks pass. The new piece copies the rotation of the current end and is
// placed one GetParentDirection offset away from it.
void MySnake::AddChild() {
    ObjectPool* pool = ObjectPool::instance();
    engine::GameObject* piece =
        pool ? pool->GetObjectForType(Settings::SnakeSegmentPrefPool, false, -1) : nullptr;
    if (!piece) {
        engine::Log::Error("Cannot grow the snake: no \"SnakeSegment\" in the object pool");
        return;
    }
    SetSkin(piece, ReSkinAnimation::SheetNameFor(UserData::Instance().SelectedSkinIndex()));

    // With no last piece, the head itself is the one to follow.
    engine::GameObject* last = lastChild ? lastChild.Get() : &gameObject();
    SnakeSegment* lastPiece = last->GetComponent<SnakeSegment>();
    SnakeSegment* newPiece = piece->GetComponent<SnakeSegment>();
    if (!lastPiece || !newPiece) {
        engine::Log::Error("Cannot grow the snake: a piece carries no SnakeSegment");
        return;
    }
    const float rotation = last->transform().rotationZ();
    piece->SetParent(snakeHolder.Get(), true);
    piece->transform().SetRotationZ(rotation);
    piece->transform().SetPosition(last->transform().position() +
                                   SnakeSegment::GetParentDirection(rotation));

    newPiece->isCanTeleport = true;
    lastPiece->LinkBehind(*newPiece);

    childList.emplace_back(piece);
    lastChild = piece;
    // Runs after the push, so the new piece gets the tail sprite and the former tail turns into
    // body.
    RecalculateSegment();
}

// Each piece is 0.3 / n smaller than the one before, so the taper covers the same range at any
// length: three pieces get about 0.9, 0.8 and 0.7, while six go from 0.95 in steps of 0.05 down to
// about 0.7.
void MySnake::RecalculateSegment() {
    const float n = static_cast<float>(childList.size());
    if (n == 0) return;
    float s = 1;
    for (const auto& child : childList) {
        if (!child || child->children().empty()) continue;
        const float candidate = s - 0.3f / n;
        // Only the drawing is scaled. The piece's own transform, which AddChild reads to place the
        // next piece, stays as it is.
        engine::GameObject& drawing = *child->children().front();
        drawing.transform().SetLocalScale({candidate, candidate, candidate});
        if (candidate > 0.7f) s = candidate;
        // The skin's tail piece closes the chain; the pieces before it are body.
        if (auto* renderer = drawing.GetComponent<engine::SpriteRenderer>())
            renderer->sprite =
                child == childList.back() ? kTailSprite : SnakeTemplates::kBodySprite;
    }
}

void MySnake::ResetSnake() {
    ObjectPool* pool = ObjectPool::instance();
    SnakeChain::Shrink(segment.Get(), midSegment, lastSegment, childList, lastChild,
                       [pool](engine::GameObject& piece) {
                           if (pool) pool->PoolObject(piece);
                       });
    HideDirection();
    if (auto* input = gameObject().GetComponent<InputController>()) input->isWaitToTurn = false;
    RecalculateSegment();
}

void MySnake::ShowDirection() {
    if (!snakeDirection) return;
    snakeDirection->SetActive(true);
    // Cancels the hide still pending from an earlier showing. If the indicator is shown at 0 s and
    // again at 1.5 s, the old call would hide it at 2 s; the new one does so at 3.5 s.
    engine().tweens().Kill(kDelayDirectionId);
    if (auto* animator = snakeDirection->GetComponent<engine::Animator>()) {
        // Without a Common the right-hand trigger is used.
        const Common* common = Common::ShareInstance();
        animator->SetTrigger(common && !common->isTurnRight ? "TurnLeft" : "TurnRight");
    }
    engine::Ref<MySnake> self(this);
    engine()
        .tweens()
        .DelayedCall(2.0f,
                     [self] {
                         if (self) self->HideDirection();
                     })
        .SetId(kDelayDirectionId);
}

void MySnake::HideDirection() {
    if (snakeDirection) snakeDirection->SetActive(false);
}

void MySnake::InitSprintEffect() {
    if (skinEffect.skinEffectList.empty()) return;
    const int skin = UserData::Instance().SelectedSkinIndex();
    std::size_t entry = 0;
    if (skin == 4 || skin == 6 || skin == 8)
        entry = 1;
    else if (skin == 5 || skin == 7)
        entry = 2;
    // Skins 4, 6 and 8 take entry 1, skins 5 and 7 entry 2, and the rest entry 0. With a list of
    // only two entries, skin 5 falls back to entry 0.
    if (entry >= skinEffect.skinEffectList.size()) entry = 0;
    engine::GameObject& trail =
        scene().Instantiate(skinEffect.skinEffectList[entry], transform().position(), 0);
    trail.SetParent(&gameObject(), true);
    // Set after parenting, so the 90 degrees are relative to the head and the trail turns with it.
    trail.transform().SetLocalEulerAngles({90, 0, 0});
    sprintEffect = &trail;
}

void MySnake::SetSprintEmission(bool on) {
    if (!sprintEffect) return;
    auto systems = sprintEffect->GetComponentsInChildren<engine::ParticleSystem>(true);
    // The first system speaks for all of them, because they are switched together here. A repeated
    // call with the same value changes nothing.
    if (systems.empty() || systems.front()->emissionEnabled() == on) return;
    for (engine::ParticleSystem* ps : systems) ps->SetEmissionEnabled(on);
}

void MySnake::ShowSprintEffect() {
    SetSprintEmission(true);
}
void MySnake::HideSprintEffect() {
    SetSprintEmission(false);
}

void MySnake::PlaySnakeEffect() {
    BoardElement::SetEatTrigger(gameObject());
}

void MySnake::AddSmoke() {
    BoardElement::TakeEffect(Settings::SnakeHitWallPool, transform().position());
}
void MySnake::AddWater() {
    BoardElement::TakeEffect(Settings::SnakeHitWaterPool, transform().position());
}
void MySnake::AddHit() {
    BoardElement::TakeEffect(Settings::SnakeHitMonsterPool, transform().position());
}

void MySnake::PunchBody() {
    if (segment) segment->PunchSegment();
}

bool MySnake::HasHelmet() const {
    const Common* common = Common::ShareInstance();
    return common && common->isHaveHelmet;
}

void MySnake::WearHelmet() {
    if (Common* common = Common::ShareInstance()) common->isHaveHelmet = true;
}

void MySnake::DestroyHelmet() {
    if (Common* common = Common::ShareInstance()) common->isHaveHelmet = false;
}

MySnake* MySnake::InScene(const engine::Scene& scene) {
    engine::GameObject* holder = scene.FindWithTag(Settings::SnakeHolderTag);
    engine::GameObject* head =
        holder ? SceneObjectHelper::FindInChildren(*holder, Settings::SnakeHead) : nullptr;
    return head ? head->GetComponent<MySnake>() : nullptr;
}

void MySnake::Update() {
    // Without a Common the helmet particles stay as they were, while food is still sensed.
    if (Common::ShareInstance())
        SnakeHeadEffects::ShowHelmet(HasHelmet(), helmetStarPS.Get(), helmetRingPS.Get());
    SnakeHeadEffects::SenseFood(gameObject(), isNearFood);
}

void MySnake::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(Settings::SnakeTail)) BoardElement::LoseLife(gameObject());
}

}  // namespace taptail
