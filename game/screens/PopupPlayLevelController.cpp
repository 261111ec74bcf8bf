/*
 * Fills the level start popup from the player's record and turns its buttons into a scene load or
 * a close. SetLevelText must run first: it stores the level that PlayBtn loads and OpenRankings
 * names and, through SetStarAndScore, the stars that PlayBtn hands to the map. Play and close
 * share one click claim, so whichever comes first shuts out the other.
 */
#include "game/screens/PopupPlayLevelController.h"

#include <string>

#include "engine/scene/Scene.h"
#include "game/core/Settings.h"
#include "game/progress/MapManager.h"
#include "game/progress/UserData.h"
#include "game/screens/FadePanel.h"
#include "game/screens/StarDisplay.h"
#include "game/screens/UiSound.h"

namespace taptail {

void PopupPlayLevelController::SetLevelText(int level) {
    if (_levelText) _levelText->SetText("Level " + std::to_string(level));
    _currentLevel = level;
    SetStarAndScore(level);
}

void PopupPlayLevelController::SetStarAndScore(int level) {
    int star = 0;
    int score = 0;
    for (const LevelResult& result : UserData::Instance().MapsData()) {
        if (result.level() != level) continue;
        star = result.star();
        score = result.score();
        break;
    }
    // Written on each call, even without a record, so PlayBtn cannot hand the map another level's
    // stars.
    currentStar = star;
    StarDisplay::Show(starUIs.Get(), star);
    if (scoreValue) scoreValue->SetText(std::to_string(score));
}

void PopupPlayLevelController::PlayBtn() {
    // Guarded too: the removal only happens at the end of the frame, and a
    // closing popup must not start the level.
    if (!ClaimButtonClick()) return;
    // Level 12 loads the scene named LevelScene followed by "12", so the scene names must end in
    // the plain number.
    FadePanel::LoadThroughFade(Settings::LevelScene + std::to_string(_currentLevel));
    if (auto* map = MapManager::Instance()) {
        map->currentLevelPlayed = _currentLevel;
        map->currentLevelStar = currentStar;
    }
    scene().Destroy(gameObject());
    PlayUiSound(SoundID::ButtonChangeScene);
}

void PopupPlayLevelController::CloseBtn() {
    if (!ClaimButtonClick()) return;
    DestroyPopupAnim(gameObject());
    PlayUiSound(SoundID::ButtonClose);
}

void PopupPlayLevelController::OnButtonPressed() {
    PlayUiSound(SoundID::ButtonOpen);
}

}  // namespace taptail

namespace taptail {

// Claims no click, so play and close still work afterwards.
void PopupPlayLevelController::OpenRankings() {
    if (!rankings) return;
    if (rankingsTitle) rankingsTitle->SetText("Level " + std::to_string(_currentLevel) + " Ranking");
    rankings->SetActive(true);
}

void PopupPlayLevelController::CloseRankings() {
    if (rankings) rankings->SetActive(false);
}

}  // namespace taptail
