#include "FuzzTarget.h"
#include "game/progress/Helper.h"
#include "game/progress/UserData.h"

// The player record's text as the save file offers it: parsed, checked, and
// when accepted, saved back to JSON and every level result read.
TAPTAIL_FUZZ_TARGET(Record) {
    std::optional<taptail::UserData> loaded;
    if (taptail::Helper::ParseRecord(std::string(data), loaded) || !loaded) return;
    (void)nlohmann::json(*loaded).dump();
    for (const taptail::LevelResult& result : loaded->MapsData())
        (void)(result.level() + result.score() + result.star());
}
