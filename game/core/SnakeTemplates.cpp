/*
 * Builds both snakes in code: each prefab pairs a name with a function that fills in the object it
 * is given. The two holder prefabs run BuildChain, which makes the head and two starting segments
 * through BuildPiece and links them, then add their own snake and input behaviours to the head.
 * The segment prefabs use the same body builder, so a grown piece matches the starting ones in
 * size and trigger. The animator controllers are created on first use and shared from then on.
 */
#include "game/core/SnakeTemplates.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/clock/LocalClock.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/boosters/GameClocks.h"
#include "game/core/FemaleInputController.h"
#include "game/core/FemaleSnake.h"
#include "game/core/InputController.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"
#include "game/progress/ReSkinAnimation.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

// The second snake is drawn in its own colour.
constexpr engine::Color kFemaleTint{1, 0.62f, 0.8f, 1};
constexpr engine::Color kPlayerTint{1, 1, 1, 1};

// Drawn sizes, a little over one spacing so the pieces read as one body.
constexpr engine::Vec2 kBodyLook{0.34f, 0.34f};
constexpr engine::Vec2 kHeadLook{0.38f, 0.38f};
// The head draws over its body, the tongue and indicator over the head.
constexpr int kBodyOrder = 0, kTongueOrder = 1, kHeadOrder = 2, kIndicatorOrder = 3;

engine::SpriteRenderer& AddLook(engine::GameObject& object, const std::string& sprite,
                                engine::Vec2 size, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = "Snake";
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

// The head's faces: resting, eager when food is near, gulping, hurt. The
// triggers and the bool are the ones the snake and the level flow set.
std::shared_ptr<const engine::AnimatorController> HeadController() {
    static const auto controller = [] {
        using engine::AnimatorState;
        using engine::AnimatorTransition;
        auto c = std::make_shared<engine::AnimatorController>();
        c->states = {AnimatorState::Looping("Idle", 1, {"dau"}),
                     AnimatorState::Looping("SeeFood", 1, {"dau_see"}),
                     AnimatorState::Once("Eat", 0.3f, "Idle", {"dau_eat"}),
                     AnimatorState::Looping("Died", 1, {"dau_died"})};
        // The bool is followed only from Idle and SeeFood, so nearby food cannot cut short a gulp
        // or replace the hurt face. When the 0.3 s gulp ends the head returns to Idle, and moves
        // on to SeeFood if the bool is still true.
        c->transitions = {
            AnimatorTransition::OnTrigger(engine::kAnyState, "Died", Settings::SnakeDeadTrigger),
            AnimatorTransition::OnTrigger(engine::kAnyState, "Idle", Settings::SnakeResetTrigger),
            AnimatorTransition::OnTrigger(engine::kAnyState, "Eat", Settings::SnakeEatTrigger),
            AnimatorTransition::OnBool("Idle", "SeeFood", "SnakeSeeFood", true),
            AnimatorTransition::OnBool("SeeFood", "Idle", "SnakeSeeFood", false)};
        c->defaultState = "Idle";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// The turn indicator points the way the next tap turns.
std::shared_ptr<const engine::AnimatorController> IndicatorController() {
    static const auto controller = [] {
        using engine::AnimatorState;
        using engine::AnimatorTransition;
        auto c = std::make_shared<engine::AnimatorController>();
        c->states = {AnimatorState::Looping("Right", 1, {"direction_right"}),
                     AnimatorState::Looping("Left", 1, {"direction_left"})};
        c->transitions = {AnimatorTransition::OnTrigger(engine::kAnyState, "Right", "TurnRight"),
                          AnimatorTransition::OnTrigger(engine::kAnyState, "Left", "TurnLeft")};
        c->defaultState = "Right";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// A sprint trail: sparks left behind the head while the sprint is held.
engine::Prefab SprintTrail(const std::string& name, engine::Color color) {
    // The colour is captured by value because the prefab keeps this function after SprintTrail has
    // returned.
    return {name, [color](engine::GameObject& trail) {
                auto& sparks = trail.AddComponent<engine::ParticleSystem>();
                // At 30 sparks a second living 0.5 s each, about 15 are alive at once, each
                // drifting some 0.05 before it goes.
                sparks.emissionRate = 30;
                sparks.startLifetime = 0.5f;
                sparks.startSpeed = 0.1f;
                sparks.startSize = 0.06f;
                sparks.startColor = color;
                sparks.SetEmissionEnabled(false);
            }};
}

// A moving piece: clock, body, trigger and segment behaviour, with its
// sprite on the first child as the re-skinning expects.
void BuildPiece(engine::GameObject& piece, const std::string& sprite, engine::Vec2 trigger,
                engine::Vec2 look, int order, engine::Color tint = kPlayerTint) {
    // Head and body pieces all go on the same clock: the chain keeps its spacing only while every
    // piece moves at one velocity.
    piece.AddComponent<engine::LocalClock>(GameClocks::Snake);
    piece.AddComponent<engine::Rigidbody2D>();
    piece.AddComponent<engine::BoxCollider2D>(trigger);
    piece.AddComponent<taptail::SnakeSegment>();

    // Must stay the first child, since PunchSegment scales children().front(). Scaling the drawing
    // and not the piece leaves the trigger at its size.
    engine::GameObject& drawing = piece.scene().CreateObject("Sprite", &piece);
    AddLook(drawing, sprite, look, order).color = tint;
    drawing.AddComponent<ReSkinAnimation>();
}

void BuildBodySegment(engine::GameObject& segment, engine::Color tint = kPlayerTint) {
    // Every body segment carries this tag, wherever it sits in the chain; the actual last piece is
    // known by isTail.
    segment.SetTag(Settings::SnakeTail);
    BuildPiece(segment, SnakeTemplates::kBodySprite,
               {SnakeTemplates::kSegmentTriggerWidth, Settings::SnakeComponentSpace}, kBodyLook,
               kBodyOrder, tint);
}

// The pieces both holders share: the head (its behaviours added by the
// caller), its tongue and helmet, and the two starting segments linked
// behind it. Returns the head.
engine::GameObject& BuildChain(engine::GameObject& holder, engine::Color tint) {
    engine::Scene& scene = holder.scene();
    engine::GameObject& head = scene.CreateObject(Settings::SnakeHead, &holder);
    head.SetTag(Settings::SnakeHead);
    BuildPiece(head, "dau", {SnakeTemplates::kHeadTriggerSize, SnakeTemplates::kHeadTriggerSize},
               kHeadLook, kHeadOrder, tint);
    head.AddComponent<engine::Animator>().SetController(HeadController());

    engine::GameObject& tongue = scene.CreateObject("Toungle", &head);
    // The head's sprite reaches 0.19 from its centre and the tongue spans 0.12 to 0.28, so with
    // its lower sorting order its root is hidden under the head and about 0.09 sticks out.
    tongue.transform().SetLocalPosition({0, 0.2f, 0});
    AddLook(tongue, "luoi", {0.12f, 0.16f}, kTongueOrder);
    tongue.AddComponent<ReSkinAnimation>();

    engine::GameObject& helmet = scene.CreateObject("Helmet", &head);
    helmet.AddComponent<engine::ParticleSystem>().SetEmissionEnabled(false);
    // FindHelmetEffects takes the ring from the helmet's first child, so nothing may be added
    // under the helmet before it. Both effects start with emission off and wait for ShowHelmet.
    engine::GameObject& ring = scene.CreateObject("HelmetRing", &helmet);
    ring.AddComponent<engine::ParticleSystem>().SetEmissionEnabled(false);

    const float space = Settings::SnakeComponentSpace;
    // The segments hang under the holder, not the head: as children of the head they would swing
    // round with it at once instead of turning when they reach the turn point.
    engine::GameObject& mid = scene.CreateObject(Settings::SnakeMidSegment, &holder);
    BuildBodySegment(mid, tint);
    // An unrotated piece faces up, so behind is negative y: mid sits one spacing back and last
    // two. On a straight run nothing corrects the gap, so the offsets must already be exact.
    mid.transform().SetLocalPosition({0, -space, 0});
    engine::GameObject& last = scene.CreateObject(Settings::SnakeLastSegment, &holder);
    BuildBodySegment(last, tint);
    last.transform().SetLocalPosition({0, -2 * space, 0});

    // Link the starting chain: head -> MidSegment -> LastSegment.
    auto* headPiece = head.GetComponent<taptail::SnakeSegment>();
    auto* midPiece = mid.GetComponent<taptail::SnakeSegment>();
    // Link from the head down. LinkBehind marks the new piece as tail and clears its own isTail,
    // so mid is the tail after the first call and last after the second. In the reverse order mid
    // would be marked after last and the chain would have two tails.
    headPiece->LinkBehind(*midPiece);
    midPiece->LinkBehind(*last.GetComponent<taptail::SnakeSegment>());
    return head;
}

// A corner marker goes in kCornerFadeSeconds once the tail reaches it.
std::shared_ptr<const engine::AnimatorController> CornerController() {
    static const auto controller = [] {
        using engine::AnimatorState;
        auto c = std::make_shared<engine::AnimatorController>();
        // RemoveCorner reads the current state's length right after setting the trigger, and both
        // states last 0.75 s, so it waits 2 * 0.75 = 1.5 s whether or not the animator has changed
        // state by then.
        c->states = {AnimatorState::Looping("Laid", SnakeTemplates::kCornerFadeSeconds),
                     AnimatorState::Looping(Settings::BeingDestroyTrigger,
                                            SnakeTemplates::kCornerFadeSeconds)};
        c->transitions = {engine::AnimatorTransition::OnTrigger(
            engine::kAnyState, Settings::BeingDestroyTrigger, Settings::BeingDestroyTrigger)};
        c->defaultState = "Laid";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

}  // namespace

// The segment comes out unlinked and with isTail false; it joins a body only when LinkBehind hangs
// it on the current tail.
engine::Prefab SnakeTemplates::SnakeSegment() {
    return {Settings::SnakeSegmentPrefPool,
            [](engine::GameObject& segment) { BuildBodySegment(segment); }};
}

engine::Prefab SnakeTemplates::SnakeHolder() {
    return {"SnakeHolder", [](engine::GameObject& holder) {
                holder.SetTag(Settings::SnakeHolderTag);
                engine::Scene& scene = holder.scene();
                engine::GameObject& head = BuildChain(holder, kPlayerTint);
                auto& snake = head.AddComponent<MySnake>();
                head.AddComponent<InputController>();
                // Looked up by name, so the name given in BuildChain has to stay the same as here.
                snake.snakeHelmet = SceneObjectHelper::FindInChildren(head, "Helmet");

                engine::GameObject& direction = scene.CreateObject("Direction", &head);
                direction.AddComponent<engine::Animator>().SetController(IndicatorController());
                direction.transform().SetLocalPosition({0, 0.4f, 0});
                AddLook(direction, "direction", {0.3f, 0.3f}, kIndicatorOrder);
                direction.SetActive(false);
                snake.snakeDirection = &direction;
                snake.snakeSegmentPref = SnakeTemplates::SnakeSegment();
                // The trails of the skins: the usual one, and two for the special skins.
                snake.skinEffect.skinEffectList = {
                    SprintTrail("SprintTrail", {0.6f, 1, 0.6f, 1}),
                    SprintTrail("SprintTrailGold", {1, 0.85f, 0.3f, 1}),
                    SprintTrail("SprintTrailViolet", {0.8f, 0.6f, 1, 1})};
            }};
}

engine::Prefab SnakeTemplates::FemaleSnakeSegment() {
    return {"FemaleSnakeSegment",
            [](engine::GameObject& segment) { BuildBodySegment(segment, kFemaleTint); }};
}

// flip changes only the name: right and left markers are built alike.
engine::Prefab SnakeTemplates::FemaleSnakeCorner(bool flip) {
    return {flip ? "FemaleSnakeCornerFlip" : "FemaleSnakeCorner", [](engine::GameObject& corner) {
                corner.SetTag(Settings::FemaleSnakeCorner);
                corner.AddComponent<engine::BoxCollider2D>(
                    engine::Vec2{kHeadTriggerSize, kHeadTriggerSize});
                // RemoveCorner takes its wait from this animator; without one the length is 0 and
                // the marker would go with no fade time.
                corner.AddComponent<engine::Animator>().SetController(CornerController());
                // Under the body: it shows only in the gap of the bend.
                AddLook(corner, SnakeTemplates::kBodySprite, kBodyLook, kBodyOrder - 1).color =
                    kFemaleTint;
                corner.AddComponent<ReSkinAnimation>();
            }};
}

engine::Prefab SnakeTemplates::FemaleSnakeHolder() {
    return {"FemaleSnakeHolder", [](engine::GameObject& holder) {
                // The tail reads this tag from its parent before it reacts to a FemaleSnakeCorner
                // marker. Without it, or with the pieces no longer directly under the holder, the
                // tail would ignore the markers and isFemaleTailReachedCorner would not be set.
                holder.SetTag(Settings::FemaleSnakeHolderTag);
                engine::GameObject& head = BuildChain(holder, kFemaleTint);
                auto& snake = head.AddComponent<FemaleSnake>();
                head.AddComponent<FemaleInputController>();
                snake.snakeHelmet = SceneObjectHelper::FindInChildren(head, "Helmet");
                snake.snakeSegmentPref = FemaleSnakeSegment();
                snake.snakeCornerPref = FemaleSnakeCorner(false);
                snake.snakeCornerFlipPref = FemaleSnakeCorner(true);
                snake.tailSprite = SnakeTemplates::kBodySprite;
                snake.segmentSprite = SnakeTemplates::kBodySprite;
            }};
}

}  // namespace taptail
