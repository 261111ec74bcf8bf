#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "game/online/ApiResult.h"
#include "game/util/Singleton.h"

namespace taptail {

// The game server client, not connected yet: every upload answers at once
// with the empty result a signed-out player gets. The uploads are routines
// that the caller starts on its own behaviour; they do all their work in
// their first step.
class ApiManager : public Singleton<ApiManager> {
  public:
    // Set once the player is known to the game server.
    bool isServerLogin = false;

    template <class Result>
    using Callback = std::function<void(std::shared_ptr<Result>)>;

    // Uploads energy and scoin counters.
    engine::Routine UpdateStats(Callback<ApiUserStatsResult> callback);
    // Uploads the level results.
    engine::Routine UpdateMapInfo(Callback<ApiUpdateMapResult> callback);
};

}  // namespace taptail
