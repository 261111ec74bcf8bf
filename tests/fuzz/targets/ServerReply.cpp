#include <unistd.h>

#include <filesystem>

#include "FuzzTarget.h"
#include "engine/log/Log.h"
#include "game/online/ApiResult.h"
#include "game/online/RestResponse.h"
#include "game/progress/DataDirectory.h"

namespace {

template <class Result>
void ParseAs(const taptail::RestResponse& response) {
    Result result;
    try {
        result.Parse(response.Resource);
    } catch (const std::exception&) {
        // A reply the result refuses is dropped; that is the point.
    }
}

}  // namespace

// A game server reply as the client reads it: the first byte picks the HTTP
// status, the rest is the body; the response is then read as every result.
TAPTAIL_FUZZ_TARGET(ServerReply) {
    // Results write the player record: keep it in a folder of the run's
    // own, removed when the run ends.
    struct Scratch {
        Scratch() {
            std::filesystem::create_directories(directory);
            taptail::DataDirectory::Set(directory.string());
            engine::Log::SetSink(engine::Log::Discard);
        }
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove_all(directory, ignored);
        }
        const std::filesystem::path directory = std::filesystem::temp_directory_path() /
                                                ("taptail-fuzz-reply-" + std::to_string(getpid()));
    };
    static const Scratch ready;
    (void)ready;
    if (data.empty()) return;
    static const int statuses[] = {200, 201, 204, 300, 400, 401, 403, 404, 500};
    taptail::HttpOutcome outcome;
    outcome.responded = static_cast<unsigned char>(data[0]) != 0xff;
    outcome.status = statuses[static_cast<unsigned char>(data[0]) % std::size(statuses)];
    outcome.body = std::string(data.substr(1));
    const taptail::RestResponse response = taptail::RestResponse::FromOutcome(outcome);
    if (response.Error) (void)response.Error->Describe();
    if (response.HasError || !response.Resource.is_object()) return;
    ParseAs<taptail::ApiLoginResult>(response);
    ParseAs<taptail::ApiUserStatsResult>(response);
    ParseAs<taptail::ApiUpdateMapResult>(response);
    ParseAs<taptail::ApiLogoutResut>(response);
    ParseAs<taptail::ApiNonLevelLeaderboardScoreResult>(response);
    ParseAs<taptail::ApiGlobalNonLevelLeaderboardStarResult>(response);
    ParseAs<taptail::ApiLevelLeaderboardResult>(response);
    ParseAs<taptail::ApiFriendHightestLevelResult>(response);
}
