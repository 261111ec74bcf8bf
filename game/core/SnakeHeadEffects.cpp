/*
 * Switches the helmet particles and the eager face of a snake's head. FindHelmetEffects fetches
 * the two particle systems that ShowHelmet later turns on and off. SenseFood works apart from them
 * and keeps its last answer in a flag the caller owns.
 */
#include "game/core/SnakeHeadEffects.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/board/FoodController.h"
#include "game/board/ReverseFoodController.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"

namespace taptail {

void SnakeHeadEffects::FindHelmetEffects(engine::GameObject* helmet,
                                         engine::Ref<engine::ParticleSystem>& star,
                                         engine::Ref<engine::ParticleSystem>& ring) {
    if (!helmet) return;
    star = helmet->GetComponent<engine::ParticleSystem>();
    // With no child, ring keeps the value it came with; ShowHelmet copes with a null ring but does
    // nothing without a star.
    if (!helmet->children().empty())
        ring = helmet->children().front()->GetComponent<engine::ParticleSystem>();
}

void SnakeHeadEffects::ShowHelmet(bool wearing, engine::ParticleSystem* star,
                                  engine::ParticleSystem* ring) {
    // The star's emission stands for both systems: the ring is switched only along with it, so the
    // two have to start in the same state.
    if (!star || star->emissionEnabled() == wearing) return;
    star->SetEmissionEnabled(wearing);
    if (ring) ring->SetEmissionEnabled(wearing);
}

void SnakeHeadEffects::SenseFood(engine::GameObject& head, bool& isNearFood) {
    const Common* common = Common::ShareInstance();
    bool sensed = false;
    for (engine::Collider2D* collider : head.engine().physics().OverlapCircleAll(
             head.transform().position().xy(), kFoodSenseRadius)) {
        engine::GameObject& item = collider->gameObject();
        if (item.CompareTag(Settings::FoodTag)) {
            auto* food = item.GetComponent<FoodController>();
            if (food && !food->isEaten) sensed = true;
        } else if (item.CompareTag(Settings::ReverseFoodTag)) {
            auto* food = item.GetComponent<ReverseFoodController>();
            if (food && !food->isEaten && common && !common->isCantMove) sensed = true;
        }
        if (sensed) break;
    }
    // The animator is told of changes only: food in reach for ten calls in a row gives one
    // SetBool(true), and the first call without it gives one SetBool(false).
    if (sensed == isNearFood) return;
    isNearFood = sensed;
    if (auto* animator = head.GetComponent<engine::Animator>())
        animator->SetBool("SnakeSeeFood", sensed);
}

}  // namespace taptail
