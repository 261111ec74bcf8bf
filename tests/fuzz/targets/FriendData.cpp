#include "FuzzTarget.h"
#include "game/online/FriendData.h"
#include "game/progress/Helper.h"

// The data directory's invited-friends file, parsed as a record and saved
// back.
TAPTAIL_FUZZ_TARGET(FriendData) {
    std::optional<taptail::FriendData> loaded;
    if (taptail::Helper::ParseRecord(std::string(data), loaded) || !loaded) return;
    (void)nlohmann::json(*loaded).dump();
}
