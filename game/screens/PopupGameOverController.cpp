#include "game/screens/PopupGameOverController.h"

#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "game/core/Settings.h"
#include "game/screens/FadePanel.h"
#include "game/screens/StringConstrain.h"
#include "game/screens/UiSound.h"

namespace taptail {

void PopupGameOverController::OnEnable() {
    PopupAnim::OnEnable();
    const auto& lines = StringConstrain::GameOverMsg;
    const int pick = engine().random().Range(0, static_cast<int>(lines.size()));
    if (gameOverText) gameOverText->SetText(lines[static_cast<std::size_t>(pick)]);
}

void PopupGameOverController::PlayAgainBtn() {
    if (!ClaimButtonClick()) return;
    FadePanel::LoadThroughFade(engine().activeSceneName());
    DeactivePopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonOpen);
}

void PopupGameOverController::ReturnMapBtn() {
    if (!ClaimButtonClick()) return;
    FadePanel::LoadThroughFade(Settings::MapSelectScene);
    DeactivePopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonChangeScene);
}

}  // namespace taptail
