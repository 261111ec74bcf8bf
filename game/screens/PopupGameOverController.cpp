/*
 * Fills the game-over popup and carries out its two exits. OnEnable sets it up for a lost level;
 * for a survival run ShowSurvivalResult then replaces the texts and stores a replay action for
 * PlayAgainBtn. Both exits share the base class's claim, so one press wins per showing.
 */
#include "game/screens/PopupGameOverController.h"

#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "game/core/Settings.h"
#include "game/screens/FadePanel.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/StringConstrain.h"
#include "game/screens/UiSound.h"

namespace taptail {

void PopupGameOverController::OnEnable() {
    PopupAnim::OnEnable();
    const auto& lines = StringConstrain::GameOverMsg;
    // The pick is used as an index, so Range must exclude its upper bound and the list must not be
    // empty.
    const int pick = engine().random().Range(0, static_cast<int>(lines.size()));
    if (gameOverText) gameOverText->SetText(lines[static_cast<std::size_t>(pick)]);
    if (engine::Text* title = PopupLayout::TitleLabel(gameObject()))
        title->SetText(StringConstrain::GameOverTitle);
    // Drops the previous showing's action. ShowSurvivalResult therefore has to be called after the
    // popup is activated, or its replay and texts are lost.
    replay_ = nullptr;
}

void PopupGameOverController::ShowSurvivalResult(int score, int best, bool boardFull,
                                                 std::function<void()> replay) {
    if (gameOverText) gameOverText->SetText(StringConstrain::SurvivalScoreMsgFormat(score, best));
    if (engine::Text* title = PopupLayout::TitleLabel(gameObject()))
        title->SetText(boardFull ? StringConstrain::BoardFullTitle
                                 : StringConstrain::GameOverTitle);
    replay_ = std::move(replay);
}

void PopupGameOverController::PlayAgainBtn() {
    if (!ClaimButtonClick()) return;
    // A stored action restarts within the current scene; otherwise the scene is loaded again.
    if (replay_)
        replay_();
    else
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
