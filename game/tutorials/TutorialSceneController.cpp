/*
 * Carries a tutorial scene from its start to its exit. Update polls the subclass's GoalMet and,
 * once it holds, shows the hints and has the manager open the end point; OpenEndTutorial then
 * freezes play and shows the end panel. Its buttons lead to NextScene or PlayAgain, which share
 * one click guard. Subclasses that override Start or Update must call these versions too.
 */
#include "game/tutorials/TutorialSceneController.h"

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/board/EdiblePiece.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"
#include "game/screens/FadePanel.h"
#include "game/tutorials/GameManagerTutorial.h"
#include "game/tutorials/HintHighlight.h"
#include "game/tutorials/TutorialPanel.h"

namespace taptail {
namespace {

constexpr float kPanelDim = 0.85f;

}  // namespace

void TutorialSceneController::Start() {
    btnClicked = false;
    if (Common* common = Common::ShareInstance()) {
        common->isFreeStyleTutorial = true;
        common->isSurvivalSnake = true;
    }
    UserData::Instance().SetWasPlayedTutorial(true);
}

// Objects of the tag without an EdiblePiece are passed over, and a board with no such object
// counts as fully eaten.
bool TutorialSceneController::AllEaten(const std::string& tag) const {
    for (engine::GameObject* object : scene().FindGameObjectsWithTag(tag)) {
        const auto* piece = object->GetComponent<EdiblePiece>();
        if (piece && !piece->isEaten) return false;
    }
    return true;
}

void TutorialSceneController::Update() {
    const Common* common = Common::ShareInstance();
    // isEndPointOpening is tested before GoalMet, so the tag search is skipped while the end point
    // is already opening.
    if (!common || common->isEndPointOpening || !GoalMet()) return;
    if (goalHint) goalHint->Show(0);
    if (arrow) arrow->Show();
    if (GameManagerTutorial* manager = GameManagerTutorial::Instance())
        manager->OpenEndPointCover();
}

void TutorialSceneController::OpenEndTutorial() {
    if (Common* common = Common::ShareInstance()) common->isGamePause = true;
    // The snake's own clock is stopped as well as the pause flag being set, so anything timed by
    // that clock halts behind the end panel.
    if (engine::GlobalClock* snake = engine().clocks().Get(GameClocks::Snake))
        snake->SetLocalTimeScale(0);
    if (goalHint) goalHint->gameObject().SetActive(false);
    if (arrow) arrow->Hide();
    if (endPanel) endPanel->Show(kPanelDim);
}

void TutorialSceneController::NextScene() {
    if (btnClicked) return;
    // Set before leaving, so a second press of either button during the fade does nothing; Start
    // clears it.
    btnClicked = true;
    LeaveForNextScene();
}

void TutorialSceneController::FinishForMap() {
    FadePanel::LoadThroughFade(Settings::MapSelectScene);
    UserData& record = UserData::Instance();
    record.SetCompleteBeginTutorial(true);
    record.Save();
}

void TutorialSceneController::PlayAgain() {
    if (btnClicked) return;
    btnClicked = true;
    FadePanel::LoadThroughFade(engine().activeSceneName());
}

}  // namespace taptail
