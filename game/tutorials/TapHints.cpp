#include "game/tutorials/TapHints.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Common.h"
#include "game/progress/UserData.h"

namespace taptail {
namespace {

constexpr float kTapPanelDim = 0.35f;

}  // namespace

TapHintScript::TapHintScript(std::string name)
    : HintScript(std::move(name), Rule{Gate::FirstSteps, false, kTapPanelDim, 0}) {}

void TapHintScript::OnShow() {
    if (Common* common = Common::ShareInstance()) common->isGameTutorial = false;
    isEnable = true;
}

void TapHintScript::Update() {
    if (!isEnable) return;
    const engine::Input& input = engine().input();
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch touch = input.GetTouch(i);
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (input.IsPointerOverUI(touch.position)) {
            OnTouchOverInterface();
            continue;
        }
        OnTouchOnBoard();
        isEnable = false;
        if (tutorial) tutorial->gameObject().SetActive(false);
        // The snake's input reads this frame's taps after the hints do or
        // before: either way it must still find the board paused.
        releaseAtFrameEnd_ = true;
        return;
    }
}

void TapHintScript::LateUpdate() {
    if (!releaseAtFrameEnd_) return;
    releaseAtFrameEnd_ = false;
    if (Common* common = Common::ShareInstance()) common->isGamePause = false;
}

Level1Tutorial31::Level1Tutorial31() : TapHintScript("Level1Tutorial31") {}

void Level1Tutorial31::OnTouchOverInterface() {
    engine::Log::Info("Touch Sprint");
}

void Level1Tutorial31::OnTouchOnBoard() {
    engine::Log::Info("Don't Care");
    const auto* events = scene().FindObjectOfType<engine::EventSystem>();
    engine::Log::Info("Event System: " + (events ? events->gameObject().name() : std::string()));
    engine::Log::Info("Point: false");
}

Level1Tutorial41::Level1Tutorial41() : TapHintScript("Level1Tutorial41") {}

Level2Tutorial::Level2Tutorial() : TapHintScript("Level2Tutorial") {}

void Level2Tutorial::Arm() {
    // The first steps close on Level1, before this board is ever played, so
    // the reverse-food hints here follow the phase that closes on Level3.
    ArmUnless(UserData::Instance().CompleteTutorialPhase1_2(), false);
}

Level2Tutorial3::Level2Tutorial3() : TapHintScript("Level2Tutorial3") {}

}  // namespace taptail
