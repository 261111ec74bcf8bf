#include "game/online/LeaderboardManager.h"

#include "engine/scene/Scene.h"
#include "game/core/Settings.h"
#include "game/online/ApiManager.h"
#include "game/online/LeaderboardPanelScore.h"

namespace taptail {

void LeaderboardManager::Start() {
    ApiManager* api = ApiManager::Instance();
    if (!api) return;
    engine::Ref<LeaderboardManager> self(this);
    StartRoutine(api->GetFriendScoresLeaderboard(
        1, [self](std::shared_ptr<ApiNonLevelLeaderboardScoreResult> result) {
            if (self) self->Fill(self->listFriend, result);
        }));
    api->GetScoresLeaderboard(
        1, [self](std::shared_ptr<ApiGlobalNonLevelLeaderboardScoreResult> result) {
            if (self) self->Fill(self->listGlobal, result);
        });
}

template <class Result>
void LeaderboardManager::Fill(engine::Ref<engine::GameObject> list,
                              const std::shared_ptr<Result>& result) {
    if (!list || !result || result->Code != Settings::SuccessCode) return;
    int position = 0;
    for (const ApiLeaderboardScore& entry : result->Data) {
        engine::GameObject& row = scene().Instantiate(scorePanelPref, list.Get());
        ++position;
        if (auto* panel = row.GetComponent<LeaderboardPanelScore>())
            panel->SetAttribute(position, entry.Image, entry.Name, entry.Score);
        row.transform().SetLocalScale({1, 1, 1});
    }
}

}  // namespace taptail
