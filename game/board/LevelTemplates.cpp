/*
 * Makes the prefabs for a level's effects, each a name paired with a function that furnishes an
 * empty root object. One table of bursts feeds both the full pool list and the lookup by kind, so
 * a row added there reaches both. The two flying copies share a sprite set-up and a single spin
 * controller, and differ in their picture and in the component that drives them. The reset puff
 * carries its own removal and is not part of the pool list.
 */
#include "game/board/LevelTemplates.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/board/DestroyParticle.h"
#include "game/board/ElementMakeUp.h"
#include "game/board/FlyingStarEffect.h"
#include "game/board/GateCornerRemoteController.h"
#include "game/board/StarEffect.h"
#include "game/board/StarFragmentEffect.h"
#include "game/core/GameManager.h"
#include "game/core/LevelHud.h"
#include "game/core/Settings.h"
#include "game/core/SnakeTemplates.h"

namespace taptail {
namespace {

// Holds the address of the kind's name rather than a copy, so the text is read only when a prefab
// is made or looked up.
struct Burst {
    const std::string* kind;
    makeup::ParticleLook look;
};

// The look of each pooled effect: a short spray of particles in its colour.
const std::vector<Burst>& Bursts() {
    // Built on the first call and kept, so the pointers and looks handed out by reference stay
    // valid for the whole run. The inner braces of a row are its colour, alpha last.
    static const std::vector<Burst> kBursts = {
        {&Settings::TapEffectPool, {20, 0.3f, 0.4f, 0.04f, {1, 1, 1, 0.8f}}},
        {&Settings::FoodEffectPool, {40, 0.4f, 0.6f, 0.05f, {1, 0.8f, 0.2f, 1}}},
        {&Settings::ReverseFoodEffectPool, {40, 0.4f, 0.6f, 0.05f, {0.6f, 0.3f, 1, 1}}},
        {&Settings::SnakeHitWallPool, {30, 0.5f, 0.3f, 0.08f, {0.7f, 0.7f, 0.7f, 0.9f}}},
        {&Settings::SnakeHitWaterPool, {40, 0.5f, 0.5f, 0.05f, {0.3f, 0.6f, 1, 0.9f}}},
        {&Settings::SnakeHitMonsterPool, {40, 0.4f, 0.6f, 0.05f, {1, 0.2f, 0.2f, 1}}},
        {&Settings::StarParticleEffectPool, {40, 0.5f, 0.5f, 0.04f, {1, 0.9f, 0.3f, 1}}},
        {&Settings::StarFragmentParticleEffectPool, {30, 0.4f, 0.4f, 0.03f, {1, 0.9f, 0.5f, 1}}},
        {&Settings::ShieldParticleEffectPool, {30, 0.5f, 0.4f, 0.05f, {0.4f, 0.9f, 1, 1}}},
        {&Settings::Lv1BreakingRockEffectSmallPool, {30, 0.5f, 0.6f, 0.05f, {0.6f, 0.5f, 0.4f, 1}}},
        {&Settings::Lv1BreakingRockEffectBigPool, {50, 0.6f, 0.8f, 0.07f, {0.6f, 0.5f, 0.4f, 1}}},
        {&Settings::Lv2BreakingRockEffectSmallPool, {30, 0.5f, 0.6f, 0.05f, {0.7f, 0.5f, 0.3f, 1}}},
        {&Settings::Lv2BreakingRockEffectBigPool, {50, 0.6f, 0.8f, 0.07f, {0.7f, 0.5f, 0.3f, 1}}},
        {&Settings::SmokeGateEffectPool, {30, 0.6f, 0.3f, 0.08f, {0.8f, 0.8f, 0.8f, 0.8f}}},
        {&GateCornerRemoteController::RemoteEffectPool,
         {20, 0.3f, 0.3f, 0.05f, {0.6f, 1, 0.6f, 1}}},
        {&Settings::KillMonsterEffectPool, {50, 0.5f, 0.8f, 0.06f, {1, 0.4f, 0.2f, 1}}},
    };
    return kBursts;
}

engine::Prefab BurstEffect(const std::string& kind, const makeup::ParticleLook& look) {
    // The look is captured by value because the prefab outlives this call: PoolEffect's fallback
    // passes a temporary that is gone once it returns.
    return {kind, [look](engine::GameObject& root) { makeup::AddParticles(root, look); }};
}

// A flying copy: idle until its rise is done, then the "RotateStar" spin,
// whose end starts the flight.
std::shared_ptr<const engine::AnimatorController> SpinController() {
    // One controller serves all flying copies; it is handed out as const, so no copy can change
    // the states under another.
    static const auto controller = [] {
        const std::string& spin = FlyingStarEffect::kRotateStar;
        auto c = std::make_shared<engine::AnimatorController>();
        c->states = {engine::AnimatorState::Looping("Idle", 1),
                     engine::AnimatorState::Once(spin, 0.5f)};
        // State and trigger share the one string, so setting the trigger named kRotateStar enters
        // the spin from whatever state is current.
        c->transitions = {engine::AnimatorTransition::OnTrigger(engine::kAnyState, spin, spin)};
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

void BuildFlyingCopy(engine::GameObject& root, const std::string& sprite) {
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    // Drawn on the HUD's layer, since the copy ends its flight at a HUD slot; the ghost of the
    // snake uses kEffectLayer instead.
    renderer.sortingLayerName = "UI";
    renderer.size = {0.3f, 0.3f};
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(SpinController());
    // The effect switches its animator on when the rise is over.
    animator.SetEnabled(false);
}

}  // namespace

// The table's 16 bursts come first, then the snake segment and the ghost, so the menu pieces start
// at index 18.
std::vector<engine::Prefab> LevelTemplates::PoolEffects() {
    std::vector<engine::Prefab> effects;
    for (const Burst& burst : Bursts()) effects.push_back(BurstEffect(*burst.kind, burst.look));
    effects.push_back(SnakeTemplates::SnakeSegment());
    effects.push_back(DiedSnake());
    // A mutable reference, so that each piece can be moved into the list instead of copied.
    for (engine::Prefab& menuPiece : LevelHud::PoolTemplates())
        effects.push_back(std::move(menuPiece));
    return effects;
}

// Searches the burst table only, comparing names by their text; the snake segment, the ghost and
// the menu pieces are not looked up here.
engine::Prefab LevelTemplates::PoolEffect(const std::string& kind) {
    for (const Burst& burst : Bursts())
        if (*burst.kind == kind) return BurstEffect(kind, burst.look);
    // The fallback keeps the requested name, so the caller still gets a template named by its
    // kind, as a white burst of 20.
    return BurstEffect(kind, {20, 0.4f, 0.4f, 0.05f, engine::Color::White()});
}

engine::Prefab LevelTemplates::DiedSnake() {
    // Named by the level flow's own constant, so the pool's kind and the one GameManager declares
    // cannot drift apart.
    return {GameManager::DiedSnakePool, [](engine::GameObject& root) {
                auto& renderer = root.AddComponent<engine::SpriteRenderer>();
                renderer.sprite = "Snake/DiedSnake";
                renderer.sortingLayerName = kEffectLayer;
                renderer.size = {0.3f, 0.3f};
            }};
}

engine::Prefab LevelTemplates::StarEffect() {
    return {"StarEffect", [](engine::GameObject& root) {
                // The namespace is spelled out because inside this member the bare name StarEffect
                // means the function itself, not the component.
                root.AddComponent<taptail::StarEffect>().starSprite = "HUD/Star";
                BuildFlyingCopy(root, "Board/Star");
            }};
}

engine::Prefab LevelTemplates::StarFragmentEffect() {
    return {"StarFragmentEffect", [](engine::GameObject& root) {
                root.AddComponent<taptail::StarFragmentEffect>();
                BuildFlyingCopy(root, "Board/StarFragment");
            }};
}

engine::Prefab LevelTemplates::ResetEffect() {
    return {"ResetEffect", [](engine::GameObject& root) {
                makeup::AddParticles(root, {40, 0.5f, 0.6f, 0.05f, engine::Color::White()});
                // This component ends the puff; the pooled bursts get particles alone.
                root.AddComponent<DestroyParticle>().timeToDestoy = 1;
            }};
}

}  // namespace taptail
