/*
 * Gives the board elements static helpers for a touch by the snake head: telling the head apart,
 * reporting a lost life, playing a sound and taking effects from the object pool. The managers and
 * the pool are looked up at each call, and a missing one is passed over, in some cases with a log
 * entry.
 */
#include "game/board/BoardElement.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/core/Settings.h"
#include "game/screens/SoundManager.h"
#include "game/tutorials/GameManagerTutorial.h"
#include "game/util/ObjectPool.h"

namespace taptail {

bool BoardElement::IsSnakeHead(const engine::Collider2D& other) {
    return other.gameObject().name() == Settings::SnakeHead;
}

void BoardElement::LoseLife(engine::GameObject& head) {
    // Set before the report, so the head is known by the time ReduceLife runs.
    if (GameManager* manager = GameManager::Instance()) manager->crashedHead = &head;
    LoseLife();
}

void BoardElement::LoseLife() {
    const Common* common = Common::ShareInstance();
    // The tutorial flag decides alone: without a tutorial manager the call ends here and the
    // level's manager is not asked.
    if (common && common->isFreeStyleTutorial) {
        if (GameManagerTutorial* tutorial = GameManagerTutorial::Instance()) tutorial->ReduceLife();
        return;
    }
    if (GameManager* manager = GameManager::Instance())
        manager->ReduceLife();
    else
        engine::Log::Error("No GameManager to report a lost life to");
}

void BoardElement::PlaySound(SoundID id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(id, SoundType::Replace, 0);
}

void BoardElement::SetEatTrigger(engine::GameObject& head) {
    if (auto* animator = head.GetComponent<engine::Animator>())
        animator->SetTrigger(Settings::SnakeEatTrigger);
}

namespace {

// Shared by both TakeEffect variants, which place the object only if one came back.
engine::GameObject* Take(const std::string& kind) {
    ObjectPool* pool = ObjectPool::instance();
    if (pool) return pool->GetObjectForType(kind, false, BoardElement::kEffectReturnSeconds);
    engine::Log::Error("No object pool to take \"" + kind + "\" from");
    return nullptr;
}

}  // namespace

engine::GameObject* BoardElement::TakeEffect(const std::string& kind, engine::Vec3 position) {
    engine::GameObject* effect = Take(kind);
    if (effect) effect->transform().SetPosition(position);
    return effect;
}

engine::GameObject* BoardElement::TakeEffectKeepingDepth(const std::string& kind,
                                                         engine::Vec2 position) {
    engine::GameObject* effect = Take(kind);
    // The depth is read from the object just taken, before its position is overwritten.
    if (effect)
        effect->transform().SetPosition({position.x, position.y, effect->transform().position().z});
    return effect;
}

}  // namespace taptail
