/*
 * Supplies the page requests of six rankings that otherwise share LeaderboardList. Each
 * RequestPage passes the page number to one ApiManager operation along with a PageHandler, whose
 * result type matches that operation and whose member pointer picks the number a row shows. The
 * answer returns to the list through that handler, which adds the rows or stops the paging.
 */
#include "game/online/LeaderboardControllers.h"

#include "game/screens/UiSound.h"

namespace taptail {

// The global rankings are plain calls; the friends' ones are routines
// that live on the list.

void GlobalScoreLeaderboardController::RequestPage(int page) {
    ApiManager::Instance()->GetScoresLeaderboard(
        page, PageHandler<ApiGlobalNonLevelLeaderboardScoreResult>(&ApiLeaderboardScore::Score));
}

void GlobalStarsLeaderboardController::RequestPage(int page) {
    ApiManager::Instance()->GetStarsLeaderboard(
        page, PageHandler<ApiGlobalNonLevelLeaderboardStarResult>(&ApiLeaderboardStar::Star));
}

void FriendScoreLeaderboardController::RequestPage(int page) {
    StartRoutine(ApiManager::Instance()->GetFriendScoresLeaderboard(
        page, PageHandler<ApiNonLevelLeaderboardScoreResult>(&ApiLeaderboardScore::Score)));
}

void FriendStarsLeaderboardController::RequestPage(int page) {
    StartRoutine(ApiManager::Instance()->GetFriendStarsLeaderboard(
        page, PageHandler<ApiNonLevelLeaderboardStarResult>(&ApiLeaderboardStar::Star)));
}

void MapGlobalLeaderboard::RequestPage(int page) {
    // Start fills in currentLevel before the first page is asked for; it stays 0 when there is no
    // PopupManager.
    ApiManager::Instance()->GetMapLeaderboard(
        page, currentLevel,
        PageHandler<ApiGlobalLevelLeaderboardResult>(&ApiLeaderboardLevel::Score));
}

void MapFriendLeaderboard::RequestPage(int page) {
    StartRoutine(ApiManager::Instance()->GetFriendMapLeaderboard(
        page, currentLevel, PageHandler<ApiLevelLeaderboardResult>(&ApiLeaderboardLevel::Score)));
}

void MapFriendLeaderboard::OnButtonPress() {
    PlayUiSound(SoundID::ButtonOpen);
}

void MapFriendLeaderboard::OnExitPopup() {
    PlayUiSound(SoundID::ButtonClose);
}

}  // namespace taptail
