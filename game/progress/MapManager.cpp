/*
 * Stores level results in the player record and sends them on to the server. Both FinishLevel()
 * forms go through RecordResult(), which changes the list in UserData, saves it and then starts
 * the upload as a routine.
 */
#include "game/progress/MapManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/ads/Analytics.h"
#include "game/online/ApiManager.h"
#include "game/online/ApiResult.h"
#include "game/progress/UserData.h"

namespace taptail {

// RecordResult() returns true just for a level's first result, so replays log no win.
void MapManager::FinishLevel(int score, int star) {
    if (RecordResult(currentLevelPlayed, score, star))
        Analytics::Instance()->LogLevel(currentLevelPlayed, LogLevelType::Win);
}

void MapManager::FinishLevel(int score, int star, int level) {
    currentLevelPlayed = level;
    RecordResult(level, score, star);
}

bool MapManager::RecordResult(int level, int score, int star) {
    // Levels are numbered from 1; -1 means no level was started.
    if (level < 1) {
        engine::Log::Error("Cannot record a result for level " + std::to_string(level));
        return false;
    }
    UserData& data = UserData::Instance();
    std::vector<LevelResult>& results = data.MapsData();
    const LevelResult result(level, score, star);
    const auto kept = std::find_if(results.begin(), results.end(),
                                   [level](const LevelResult& r) { return r.level() == level; });
    // If 300 points and 2 stars are kept, a replay with 250 points and 3 stars changes nothing,
    // while one with 400 points and 1 star replaces both values. An equal score keeps the older
    // result.
    if (kept != results.end()) {
        // The kept result is the best-scoring play, stars and all.
        if (kept->score() < score) {
            *kept = result;
            data.Save();
        }
        // The upload starts even when the replay did not improve the kept result.
        UpdateToServer();
        isNewLevelUnlock = false;
        return false;
    }
    results.push_back(result);
    // With a highest level of 5, a first result for level 6 raises it to 6; one for level 3 is
    // added without lowering it.
    if (data.HightestLevel() < level) {
        data.SetHightestLevel(level);
        isNewLevelUnlock = true;
    }
    data.Save();
    UpdateToServer();
    return true;
}

bool MapManager::CheckLevel(int level) const {
    const std::vector<LevelResult>& results = UserData::Instance().MapsData();
    return std::any_of(results.begin(), results.end(),
                       [level](const LevelResult& r) { return r.level() == level; });
}

// The reply is only logged and changes nothing in the local record.
void MapManager::UpdateToServer() {
    StartRoutine(
        ApiManager::Instance()->UpdateMapInfo([](std::shared_ptr<ApiUpdateMapResult> reply) {
            if (!reply || !reply->IsSuccess()) {
                engine::Log::Info("User not login");
                return;
            }
            engine::Log::Info(reply->Message);
            engine::Log::Info(reply->ResultMessage);
        }));
}

}  // namespace taptail
