#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace taptail {

// One row of a leaderboard list, as the server ranked it.
struct ScrollerData {
    std::string rank;   // the server's rank, decimal
    std::string name;
    std::string url;    // the avatar address, already holding a query
    std::string score;  // score or star total, decimal
    // The downloaded avatar; none until a download succeeds.
    std::optional<engine::Sprite> image;
};

}  // namespace taptail
