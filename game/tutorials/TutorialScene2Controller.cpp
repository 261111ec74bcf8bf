/*
 * Drives a tutorial scene through three panels that share one pause flag in Common. Start pauses
 * the game and sets a timer for the opening panel, whose button calls Next2; the second panel is
 * opened through ShowHighlightReverse and closed by Next. Both release the pause in the callback
 * given to Dismiss rather than at the press itself. The crash tooltip is separate: Update opens it
 * when the snake becomes unable to move, and it leaves the pause flag alone.
 */
#include "game/tutorials/TutorialScene2Controller.h"

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "game/screens/PopupManager.h"
#include "game/tutorials/GameManagerTutorial.h"
#include "game/tutorials/HintHighlight.h"
#include "game/tutorials/TutorialPanel.h"

namespace taptail {
namespace {

constexpr float kDim = 0.85f;
constexpr float kSlide = 7;
constexpr float kTooltipPulse = 1;
constexpr float kReversePulse = 2;
constexpr float kSecondPulse = 3;
// The opening panel waits for the round opening to clear the board.
constexpr float kOpeningSeconds = 2.5f;

void SetPause(bool paused) {
    if (Common* common = Common::ShareInstance()) common->isGamePause = paused;
}

}  // namespace

// The pause set here lasts until Next2 has dismissed the opening panel. The delayed call holds a
// Ref and tests it, because the controller may be gone by the time the 2.5 seconds are over.
void TutorialScene2Controller::Start() {
    TutorialSceneController::Start();
    if (reverseFood) reverseFood->SetActive(false);
    engine::Ref<TutorialScene2Controller> self(this);
    engine().tweens().DelayedCall(kOpeningSeconds, [self] {
        if (self) self->ShowTutorial2();
    });
    SetPause(true);
}

void TutorialScene2Controller::Update() {
    TutorialSceneController::Update();
    const Common* common = Common::ShareInstance();
    // Only the change from moving to stopped counts: with isCantMove false, true, true over three
    // frames, OpenTooltip runs in the second frame alone.
    const bool stopped = common && common->isCantMove;
    if (stopped && !wasStopped_) OpenTooltip();
    wasStopped_ = stopped;
}

// isShowTooltip is not cleared in this class, so later crashes in the same run of the scene bring
// no second tooltip.
void TutorialScene2Controller::OpenTooltip() {
    if (isShowTooltip || !tutorial) return;
    isShowTooltip = true;
    tutorial->Show(kDim);
    if (auto* popups = PopupManager::Instance()) popups->HideTapToReturn();
    tutorial->PulseButton(kTooltipPulse);
}

void TutorialScene2Controller::CloseTooltip() {
    if (!tutorial || !tutorial->isShown()) return;
    tutorial->Dismiss(kSlide, [] {
        if (auto* popups = PopupManager::Instance()) popups->ShowTapToReturn();
    });
}

void TutorialScene2Controller::ShowHighlightReverse() {
    SetPause(true);
    if (tutorialComp) tutorialComp->Show();
    ShowReverseTutorial();
}

void TutorialScene2Controller::ShowReverseTutorial() {
    if (!tutorial2_1) return;
    tutorial2_1->Show(kDim);
    tutorial2_1->PulseButton(kReversePulse);
}

void TutorialScene2Controller::Next() {
    if (!tutorial2_1 || !tutorial2_1->isShown()) return;
    engine::Ref<TutorialScene2Controller> self(this);
    tutorial2_1->Dismiss(kSlide, [self] {
        // Common outlives the need for this controller, so the pause is lifted before the test of
        // self; the steps after it need the controller's own fields and engine.
        SetPause(false);
        if (!self) return;
        if (self->tutorialComp) self->tutorialComp->Hide();
        // Undoes what came with the highlight zone: the root clock runs at normal speed again, and
        // the isShowingTutorial flag raised by ReverseHighlightTutorial is lowered.
        if (engine::GlobalClock* root = self->engine().clocks().Get(GameClocks::Root))
            root->SetLocalTimeScale(1);
        if (Common* common = Common::ShareInstance()) common->isShowingTutorial = false;
    });
}

void TutorialScene2Controller::ShowTutorial2() {
    if (!tutorial2) return;
    SetPause(true);
    if (auto* popups = PopupManager::Instance()) popups->HideTapToPlay();
    if (reverseFood) reverseFood->SetActive(true);
    if (GameManagerTutorial* manager = GameManagerTutorial::Instance())
        manager->RefreshReverseFood();
    tutorial2->Show(kDim);
    if (tutorialCompoent) tutorialCompoent->Show();
    tutorial2->PulseButton(kSecondPulse);
}

void TutorialScene2Controller::Next2() {
    if (!tutorial2 || !tutorial2->isShown()) return;
    engine::Ref<TutorialScene2Controller> self(this);
    // The distance is negated here, so this panel slides the opposite way to the other two.
    tutorial2->Dismiss(-kSlide, [self] {
        SetPause(false);
        if (self && self->tutorialCompoent) self->tutorialCompoent->Hide();
        if (auto* popups = PopupManager::Instance()) popups->ShowTapToPlay();
    });
}

bool TutorialScene2Controller::GoalMet() const {
    return AllEaten(Settings::FoodTag);
}

void TutorialScene2Controller::LeaveForNextScene() {
    FinishForMap();
}

}  // namespace taptail
