/*
 * Closes the leaderboard popup once per showing, with animation and sound; its other controls only
 * play a sound and write a log line.
 */
#include "game/screens/PopupScoreLeaderboard.h"

#include "engine/log/Log.h"
#include "game/screens/UiSound.h"

namespace taptail {

void PopupScoreLeaderboard::CloseBtn() {
    if (!ClaimButtonClick()) return;
    DestroyPopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonClose);
}

void PopupScoreLeaderboard::OnButtonPress() {
    PlayUiSound(SoundID::ButtonOpen);
    engine::Log::Info("Play button press");
}

}  // namespace taptail
