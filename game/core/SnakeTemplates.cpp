#include "game/core/SnakeTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/clock/LocalClock.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/boosters/GameClocks.h"
#include "game/core/InputController.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"
#include "game/progress/ReSkinAnimation.h"

namespace taptail {
namespace {

// A moving piece: clock, body, trigger and segment behaviour, with its
// sprite on the first child as the re-skinning expects.
void BuildPiece(engine::GameObject& piece, const std::string& sprite, engine::Vec2 trigger) {
    piece.AddComponent<engine::LocalClock>(GameClocks::Snake);
    piece.AddComponent<engine::Rigidbody2D>();
    piece.AddComponent<engine::BoxCollider2D>(trigger);
    piece.AddComponent<taptail::SnakeSegment>();

    engine::GameObject& look = piece.scene().CreateObject("Sprite", &piece);
    auto& renderer = look.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = "Snake";
    look.AddComponent<ReSkinAnimation>();
}

void BuildBodySegment(engine::GameObject& segment) {
    segment.SetTag(Settings::SnakeTail);
    BuildPiece(segment, "than",
               {SnakeTemplates::kSegmentTriggerWidth, Settings::SnakeComponentSpace});
}

}  // namespace

engine::Prefab SnakeTemplates::SnakeSegment() {
    return {Settings::SnakeSegmentPrefPool, BuildBodySegment};
}

engine::Prefab SnakeTemplates::SnakeHolder() {
    return {"SnakeHolder", [](engine::GameObject& holder) {
                holder.SetTag(Settings::SnakeHolderTag);
                engine::Scene& scene = holder.scene();

                engine::GameObject& head = scene.CreateObject(Settings::SnakeHead, &holder);
                head.SetTag(Settings::SnakeHead);
                BuildPiece(head, "dau",
                           {SnakeTemplates::kHeadTriggerSize, SnakeTemplates::kHeadTriggerSize});
                head.AddComponent<engine::Animator>();
                auto& snake = head.AddComponent<MySnake>();
                head.AddComponent<InputController>();

                engine::GameObject& tongue = scene.CreateObject("Toungle", &head);
                tongue.AddComponent<engine::SpriteRenderer>().sprite = "luoi";
                tongue.AddComponent<ReSkinAnimation>();

                engine::GameObject& helmet = scene.CreateObject("Helmet", &head);
                helmet.AddComponent<engine::ParticleSystem>().SetEmissionEnabled(false);
                engine::GameObject& ring = scene.CreateObject("HelmetRing", &helmet);
                ring.AddComponent<engine::ParticleSystem>().SetEmissionEnabled(false);
                snake.snakeHelmet = &helmet;

                engine::GameObject& direction = scene.CreateObject("Direction", &head);
                direction.AddComponent<engine::Animator>();
                direction.AddComponent<engine::SpriteRenderer>().sprite = "direction";
                direction.SetActive(false);
                snake.snakeDirection = &direction;
                snake.snakeSegmentPref = SnakeTemplates::SnakeSegment();

                const float space = Settings::SnakeComponentSpace;
                engine::GameObject& mid = scene.CreateObject(Settings::SnakeMidSegment, &holder);
                BuildBodySegment(mid);
                mid.transform().SetLocalPosition({0, -space, 0});
                engine::GameObject& last = scene.CreateObject(Settings::SnakeLastSegment, &holder);
                BuildBodySegment(last);
                last.transform().SetLocalPosition({0, -2 * space, 0});

                // Link the starting chain: head -> MidSegment -> LastSegment.
                auto* headPiece = head.GetComponent<taptail::SnakeSegment>();
                auto* midPiece = mid.GetComponent<taptail::SnakeSegment>();
                auto* lastPiece = last.GetComponent<taptail::SnakeSegment>();
                headPiece->prevSegment = midPiece;
                midPiece->nextSegment = headPiece;
                midPiece->prevSegment = lastPiece;
                lastPiece->nextSegment = midPiece;
                lastPiece->isTail = true;
            }};
}

}  // namespace taptail
