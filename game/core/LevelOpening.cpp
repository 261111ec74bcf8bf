/*
 * Sets up the opening of a board and plays the crash of its snake, as static steps that keep no
 * state between calls. CreateSnake yields the head that PlayTransition centres its hole on and
 * that Crash later animates, so a caller makes the snake first and holds on to that pointer. A
 * missing object leads to a logged error, a null result or a skipped effect, so callers must check
 * what they get back.
 */
#include "game/core/LevelOpening.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/board/EndPointController.h"
#include "game/board/StartPointController.h"
#include "game/core/GameManager.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/progress/ReSkinAnimation.h"
#include "game/progress/UserData.h"
#include "game/util/InOutSprite.h"
#include "game/util/ObjectPool.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

// Camera shake on a crash.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.2f;
// Opening transition: the hole opens a crack, then grows past the screen.
constexpr float kCrackSize = 2;
constexpr float kCrackSeconds = 0.5f;
// Follows the crack phase, so the cover lives for 0.5 + 2 = 2.5 seconds in all.
constexpr float kOpenSeconds = 2;

}  // namespace

void LevelOpening::FindStartAndEndPoints(engine::Scene& scene,
                                         engine::Ref<StartPointController>& startPoint,
                                         engine::Ref<EndPointController>& endPoint) {
    engine::GameObject* start = scene.FindWithTag(Settings::StartPointTag);
    // The output is written only when the tagged object exists. A Ref that was already set
    // therefore survives a failed lookup, and then no error is logged.
    if (start) startPoint = start->GetComponent<StartPointController>();
    if (!startPoint) engine::Log::Error("Cannot Find StartPoint Object");
    engine::GameObject* end = scene.FindWithTag(Settings::EndPointTag);
    if (end) endPoint = end->GetComponent<EndPointController>();
    if (!endPoint) engine::Log::Error("Cannot Find EndPoint Object");
}

engine::GameObject* LevelOpening::CreateSnake(engine::Scene& scene, const engine::Prefab& holder,
                                              bool prepareSprint) {
    // A board that brings its own snake (the empty board) keeps it: two
    // snakes on one board would collide at once.
    engine::GameObject* snake = scene.FindWithTag(Settings::SnakeHolderTag);
    if (!snake) {
        if (!holder.valid()) {
            engine::Log::Error("No snake holder template to make the snake from");
            return nullptr;
        }
        snake = &scene.Instantiate(holder, {0, 0, 0}, 0);
    }
    engine::GameObject* head = SceneObjectHelper::FindInChildren(*snake, Settings::SnakeHead);
    if (!head) {
        engine::Log::Error("The snake holder has no \"SnakeHead\"");
        return nullptr;
    }
    // The head's own look, or the sprite child it is drawn with.
    if (auto* skin = head->GetComponentInChildren<ReSkinAnimation>(true))
        skin->spriteSheetName =
            ReSkinAnimation::SheetNameFor(UserData::Instance().SelectedSkinIndex());
    if (prepareSprint)
        if (auto* mover = head->GetComponent<MySnake>()) mover->InitSprintEffect();
    return head;
}

void LevelOpening::PlayTransition(engine::Engine& engine, const engine::Prefab& transition,
                                  const engine::GameObject* head) {
    const engine::Camera* camera = engine.mainCamera();
    if (!camera || !transition.valid()) return;
    const engine::Vec3 center = camera->transform().position();
    engine::GameObject& cover = engine.scene().Instantiate(transition, center, 0);
    InOutSprite* hole = cover.GetComponentInChildren<InOutSprite>(true);
    if (!hole) {
        engine::Log::Error("The opening transition has no InOutSprite");
        engine.scene().Destroy(cover);
        return;
    }
    const float h = camera->orthographicSize();
    // With h = 5 and an aspect of 0.5 the cover measures 10 by 20, and the hole ends at 8 * h =
    // 40, larger than either side.
    hole->outerSize = {4 * h * camera->aspect(), 4 * h};
    // The offset is measured from the cover's centre: a head at (3, -1) with the camera at (1, 2)
    // gives (2, -3). Without a head the hole keeps the position it came with.
    if (head) hole->innerPosition = (head->transform().position() - center).xy();
    // Closed at once, so the board does not show through before the first tween step.
    hole->SetInnerSize(0);

    engine::TweenManager& tweens = engine.tweens();
    engine::Ref<engine::GameObject> coverRef(cover);
    tweens.CreateSequence()
        .Append(tweens.Value(
            0, kCrackSize, kCrackSeconds,
            [hole](float size) {
                // Whole sizes make the crack open in jumps: 0.5 still rounds to 0, 0.6 to 1 and
                // 1.5 to 2.
                hole->SetInnerSize(static_cast<float>(engine::RoundHalfToEven(size)));
            },
            hole))
        .Append(tweens.Value(
            kCrackSize, 8 * h, kOpenSeconds, [hole](float size) { hole->SetInnerSize(size); },
            hole))
        .OnComplete([coverRef] {
            // The Ref is tested because the cover may be gone before the sequence ends.
            if (coverRef) coverRef->scene().Destroy(*coverRef);
        });
}

engine::GameObject* LevelOpening::Crash(engine::Engine& engine, engine::GameObject* head) {
    if (engine::Camera* camera = engine.mainCamera())
        engine.tweens().ShakePosition(camera->gameObject(), kShakeSeconds,
                                      {kShakeStrength, kShakeStrength, kShakeStrength});
    // The ghost is requested even without a head, and is then left where the pool put it. The
    // result stays null when there is no pool or the pool supplies nothing.
    engine::GameObject* ghost = nullptr;
    if (ObjectPool* pool = ObjectPool::instance())
        ghost = pool->GetObjectForType(GameManager::DiedSnakePool, false, ObjectPool::NoReturn);
    if (head) {
        if (ghost) ghost->transform().SetPosition(head->transform().position());
        if (auto* animator = head->GetComponent<engine::Animator>())
            animator->SetTrigger(Settings::SnakeDeadTrigger);
    }
    return ghost;
}

}  // namespace taptail
