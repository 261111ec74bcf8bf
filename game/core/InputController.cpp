/*
 * Turns new touches into snake turns, run starts and board resets. Each frame Update first serves
 * turns left waiting, then HandleTaps asks IsPlaying whether a tap may turn the snake, and a tap
 * without a free turn slot is left waiting for a later frame. Most decisions rest on flags in the
 * shared Common.
 */
#include "game/core/InputController.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SoundID.h"
#include "game/tutorials/GameManagerTutorial.h"
#include "game/util/ObjectPool.h"

namespace taptail {
namespace {

constexpr float kTapEffectSeconds = 3;

}  // namespace

void InputController::Awake() {
    // A snake assigned beforehand is kept; if none is found either, Turn does nothing.
    if (!snake) snake = gameObject().GetComponent<MySnake>();
}

void InputController::SnakeTurn() {
    const Common* common = Common::ShareInstance();
    Turn(!common || common->isTurnRight);
}

void InputController::Turn(bool isRight) {
    MySnake* target = snake.Get();
    if (!target) return;
    if (isRight)
        target->TurnRight();
    else
        target->TurnLeft();
}

// Not a plain query: it can start the run, reset the board or use up the tap, so call it once per
// tap. The order of the checks matters, as a finished run must return before the reset branch.
bool InputController::IsPlaying() {
    Common* common = Common::ShareInstance();
    if (!common || common->isGameOver || common->isMapCompleted) return false;
    if (!common->isGameStart) {
        common->isGameStart = true;
        if (auto* popups = PopupManager::Instance()) popups->HideTapToPlay();
        BoardElement::PlaySound(SoundID::StartMove);
        return false;
    }
    if (common->isCantMove) {
        if (!common->isFreeStyleTutorial) {
            if (GameManager* manager = GameManager::Instance()) manager->ResetGame();
        } else if (GameManagerTutorial* tutorial = GameManagerTutorial::Instance()) {
            tutorial->ResetGame();
        }
        BoardElement::PlaySound(SoundID::ButtonChangeScene);
        common->SwallowTap();
        return false;
    }
    if (common->isGateTurning || common->IsTapSwallowed()) return false;
    // The first tap in this state only clears the flag and is swallowed; a later one can turn the
    // snake.
    if (common->isInTussock) {
        common->isInTussock = false;
        common->SwallowTap();
        return false;
    }
    return true;
}

void InputController::Update() {
    Common* common = Common::ShareInstance();
    if (!common) return;
    // Comes before the early return, so a waiting turn is served even in a frame without touches.
    TakePendingTurns(*common);
    if (engine().input().touchCount() == 0 || common->isGamePause) return;
    HandleTaps();
}

void InputController::HandleTaps() {
    const engine::Input& input = engine().input();
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch touch = input.GetTouch(i);
        if (touch.phase != engine::TouchPhase::Began || input.IsPointerOverUI(touch.position))
            continue;
        // Leaves the whole loop, so a tap that starts the run also ends the handling of other
        // touches in that frame.
        if (!IsPlaying() || isWaitTurnDirection) return;
        ShowTapEffect(touch.position);
        // The waiting turn is a flag, not a count: two early taps before it is served still give
        // one turn.
        if (TakeTurnSlot())
            SnakeTurn();
        else
            isWaitToTurn = true;
    }
}

void InputController::ShowTapEffect(engine::Vec2 screen) {
    ObjectPool* pool = ObjectPool::instance();
    const engine::Camera* camera = engine().mainCamera();
    if (!pool || !camera) return;
    if (engine::GameObject* effect =
            pool->GetObjectForType(Settings::TapEffectPool, false, kTapEffectSeconds))
        effect->transform().SetPosition(camera->ScreenToWorldPoint(screen));
}

}  // namespace taptail
