#include "game/screens/PopupGameOverController.h"

#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "game/core/Settings.h"
#include "game/screens/LevelPopupActions.h"
#include "game/screens/PopupSound.h"
#include "game/screens/StringConstrain.h"

namespace taptail {

void PopupGameOverController::OnEnable() {
    PopupAnim::OnEnable();
    const auto& lines = StringConstrain::GameOverMsg;
    const int pick = engine().random().Range(0, static_cast<int>(lines.size()));
    if (gameOverText) gameOverText->SetText(lines[static_cast<std::size_t>(pick)]);
}

void PopupGameOverController::PlayAgainBtn() {
    if (!ClaimButtonClick()) return;
    LevelPopupActions::LoadScene(engine().activeSceneName());
    DeactivePopupAnim(gameObject());
    PlayPopupSound(SoundID::ButtonOpen);
}

void PopupGameOverController::ReturnMapBtn() {
    if (!ClaimButtonClick()) return;
    LevelPopupActions::LoadScene(Settings::MapSelectScene);
    DeactivePopupAnim(gameObject());
    PlayPopupSound(SoundID::ButtonChangeScene);
}

}  // namespace taptail
