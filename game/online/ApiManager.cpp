#include "game/online/ApiManager.h"

namespace taptail {

// No request is sent without a signed-in session, and none exists yet: the
// callbacks get the empty result a signed-out player gets.

engine::Routine ApiManager::UpdateStats(Callback<ApiUserStatsResult> callback) {
    if (callback) callback(nullptr);
    co_return;
}

engine::Routine ApiManager::UpdateMapInfo(Callback<ApiUpdateMapResult> callback) {
    if (callback) callback(nullptr);
    co_return;
}

}  // namespace taptail
