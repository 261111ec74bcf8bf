#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/progress/LevelResult.h"

namespace taptail {

// Typed results of game server calls. A call that was not made (offline,
// signed out) or failed hands its callback a null result.
struct ApiResult {
    virtual ~ApiResult() = default;

    // Only this code counts as success.
    static constexpr std::int32_t SuccessCode = 200;
    bool IsSuccess() const { return Code == SuccessCode; }

    std::int32_t Code = 0;
    std::string Message;
    // Only the login result fills it.
    std::string ResultMessage;
};

struct ApiUserStatsResult : ApiResult {};

struct ApiUpdateMapResult : ApiResult {
    std::vector<LevelResult> Levels;
};

}  // namespace taptail
