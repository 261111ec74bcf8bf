/*
 * Runs a tutorial scene from its opening through every crash and retry. Start looks up the scene's
 * objects and sets the lives; from then on ReduceLife and ResetGame alternate, the first halting
 * the snake and leaving a ghost, the second putting snake, start point and reverse food back. They
 * share Common's life and isCantMove, and the crash time in lastTimeDie, which holds off a reset
 * that comes too soon. Update does no more than mirror the life count into the HUD icons.
 */
#include "game/tutorials/GameManagerTutorial.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/board/BoardElement.h"
#include "game/board/EdiblePiece.h"
#include "game/board/StartPointController.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/core/LevelFlowTemplates.h"
#include "game/core/LevelOpening.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeTemplates.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SoundManager.h"
#include "game/tutorials/TutorialScene3Controller.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

// Holds the found objects as Refs rather than raw pointers, so that a later user such as ResetGame
// can test each entry before touching it.
GameManagerTutorial::ObjectList WithTag(const engine::Scene& scene, const std::string& tag) {
    GameManagerTutorial::ObjectList objects;
    for (engine::GameObject* object : scene.FindGameObjectsWithTag(tag))
        objects.emplace_back(object);
    return objects;
}

}  // namespace

// resetEffectPref is not set here, so ResetGame shows its effect only if something else has
// assigned one.
GameManagerTutorial::GameManagerTutorial()
    : snakeHolder(SnakeTemplates::SnakeHolder()),
      startTransitionPref(LevelFlowTemplates::StartTransition()) {}

// The first manager to wake takes the slot; another one waking while that Ref still holds leaves
// it alone.
void GameManagerTutorial::Awake() {
    if (!instance_) instance_ = this;
}

float GameManagerTutorial::Now() const {
    return static_cast<float>(engine().time().time);
}

// A missing start or end point is logged and the scene still opens; for that reason every later
// use of either one tests it first.
void GameManagerTutorial::Start() {
    if (engine::GameObject* start = scene().FindWithTag(Settings::StartPointTag))
        startPoint = start->GetComponent<StartPointController>();
    if (!startPoint) engine::Log::Error("Cannot Find StartPoint Object");
    endPoint = scene().FindWithTag(Settings::EndPointTag);
    if (!endPoint) engine::Log::Error("Cannot Find EndPoint Object");
    // No sprint in the tutorial.
    LevelOpening::CreateSnake(scene(), snakeHolder, false);
    // Must follow CreateSnake, so that the snake is in the scene when the start point looks for
    // it.
    if (startPoint) {
        startPoint->FindSnakeElement();
        startPoint->ReturnPosition();
    }
    // A head that is already assigned is kept; otherwise the search by name depends on the snake
    // created above.
    if (!snakeHead) snakeHead = scene().Find(Settings::SnakeHead);
    LevelOpening::PlayTransition(engine(), startTransitionPref, snakeHead.Get());
    FindLifeIcons();
    // Each row points at a member list and its tag, so the loop below fills the members themselves
    // and not copies.
    const std::pair<ObjectList*, const std::string*> lists[] = {
        {&starUIs, &Settings::StarUITag}, {&starFragmentUIs, &Settings::StarFragmentUITag},
        {&foodList, &Settings::FoodTag},  {&reverseFoodList, &Settings::ReverseFoodTag},
        {&starList, &Settings::StarTag},  {&starFragmentList, &Settings::StarFragmentTag},
    };
    for (const auto& [list, tag] : lists) *list = WithTag(scene(), *tag);
    // Set on each scene start, so lives lost in an earlier scene do not carry over.
    if (Common* common = Common::ShareInstance()) common->life = kLives;
    if (auto* popups = PopupManager::Instance()) popups->ShowTapToPlay();
    if (auto* sound = SoundManager::Instance())
        sound->PlayRandomMusic(
            {SoundID::MainGame1, SoundID::MainGame2, SoundID::MainGame3, SoundID::MainGame4});
}

// Icons assigned beforehand are kept. A name that is not found leaves its Ref null, and Update
// passes over it.
void GameManagerTutorial::FindLifeIcons() {
    const std::pair<engine::Ref<engine::GameObject>*, const std::string*> icons[] = {
        {&life1, &Life1}, {&life2, &Life2}, {&life3, &Life3}, {&lifeInfinity, &LifeInfinity}};
    for (const auto& [icon, name] : icons)
        if (!*icon) *icon = scene().Find(*name);
}

void GameManagerTutorial::Update() {
    const Common* common = Common::ShareInstance();
    if (!common) return;
    const engine::Ref<engine::GameObject>* hearts[] = {&life1, &life2, &life3};
    // Heart i shows while life is above i: with life at 2, life1 and life2 show and life3 is
    // hidden. At 0 all three are hidden and the infinity sign below takes their place.
    for (int i = 0; i < kLives; ++i)
        if (*hearts[i])
            if (auto* image = (*hearts[i])->GetComponent<engine::Image>())
                image->enabled = common->life > i;
    if (lifeInfinity)
        if (auto* image = lifeInfinity->GetComponent<engine::Image>())
            image->enabled = common->life == 0;
}

void GameManagerTutorial::ReduceLife() {
    Common* common = Common::ShareInstance();
    // One crash costs one life: isCantMove is set further down, so more hits reported while the
    // snake is stopped end here.
    if (!common || common->isCantMove) return;
    if (auto* popups = PopupManager::Instance()) popups->ShowTapToReturn();
    common->isCantMove = true;
    common->teleportCount = 0;
    // Stops at 0, the value for which Update shows the infinity sign; crashes after that cost
    // nothing.
    if (common->life > 0) --common->life;
    // Kept so that ResetGame can destroy the ghost on the next try.
    snakeGhost = LevelOpening::Crash(engine(), snakeHead.Get());
    lastTimeDie = Now();
    BoardElement::PlaySound(SoundID::SnakeDamage);
    BoardElement::PlaySound(SoundID::Punch);
}

void GameManagerTutorial::ResetGame() {
    Common* common = Common::ShareInstance();
    // A tap made in the moment of the crash would otherwise reset at once. The time counts from
    // lastTimeDie, which is 0 until the first crash.
    if (!common || Now() - lastTimeDie < GameManager::kResetGuardSeconds) return;
    // The snake is reset before it goes back to the start point, as on the
    // levels: reset after, its pieces would meet the head where they stand.
    if (snakeHead) {
        if (auto* snake = snakeHead->GetComponent<MySnake>()) snake->ResetSnake();
        SceneObjectHelper::SetAnimatorTrigger(snakeHead.Get(), Settings::SnakeResetTrigger);
    }
    if (auto* popups = PopupManager::Instance()) popups->ShowTapToPlay();
    ResetStartEndPoint();
    // The Ref is cleared along with the object, so a reset without a new crash does not destroy
    // the ghost again.
    if (snakeGhost) {
        scene().Destroy(*snakeGhost);
        snakeGhost.Reset();
    }
    // What was eaten stays eaten, so the goal can be met over several tries;
    // only reverse food comes back, with the turn side it flipped.
    for (const auto& food : reverseFoodList)
        if (food)
            if (auto* piece = food->GetComponent<EdiblePiece>()) piece->ResetFood();
    common->ResetRun();
    if (resetEffectPref.valid() && startPoint)
        scene().Instantiate(resetEffectPref, startPoint->transform().position(), 0);
    if (auto* popups = PopupManager::Instance()) popups->HideTapToReturn();
}

// Reopening the start point applies to every tutorial scene; the end point's cover and the scene
// controller are reset only in TutorialScene3, and only while isFreeStyleTutorial is set.
void GameManagerTutorial::ResetStartEndPoint() {
    if (startPoint) {
        startPoint->Reopen();
        startPoint->ReturnPosition();
    }
    const Common* common = Common::ShareInstance();
    if (!common || !common->isFreeStyleTutorial ||
        engine().activeSceneName() != Settings::TutorialScene3)
        return;
    if (endPoint)
        SceneObjectHelper::SetAnimatorTrigger(
            SceneObjectHelper::FindInChildren(*endPoint, Settings::EndPointCover),
            Settings::ResetEndPointCoverTrigger);
    if (auto* controller = scene().FindObjectOfType<TutorialScene3Controller>())
        controller->ResetTutorial();
}

void GameManagerTutorial::OpenEndPointCover() {
    // The flag is set even when no end point was found; only the cover's animation depends on the
    // object.
    if (Common* common = Common::ShareInstance()) common->isEndPointOpening = true;
    if (endPoint)
        SceneObjectHelper::SetAnimatorTrigger(
            SceneObjectHelper::FindInChildren(*endPoint, Settings::EndPointCover),
            Settings::DestroyEndPointCoverTrigger);
}

// Replaces the whole list, so a food revealed since Start is also put back by ResetGame.
void GameManagerTutorial::RefreshReverseFood() {
    reverseFoodList = WithTag(scene(), Settings::ReverseFoodTag);
}

}  // namespace taptail
