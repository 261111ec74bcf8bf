#include "game/app/ProfileCommand.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/app/CommandLine.h"
#include "game/progress/StatsManager.h"
#include "game/progress/UserData.h"

namespace taptail {
namespace {

const char* const kHiddenToken = "(stored, not shown)";

}  // namespace

void AddProfileCommand(CommandLine& commandLine) {
    commandLine.AddCommand("profile", "Print the player record of the data directory as JSON",
                           [] { return RunProfile(std::cout); });
}

int RunProfile(std::ostream& out) {
    engine::Engine engine;
    StatsManager::Instance();
    // One frame runs the ledger's start-up work.
    engine.Tick(0);
    nlohmann::json record = UserData::Instance();
    // The access token is a credential: the support view says whether one is
    // stored, never what it is.
    if (auto token = record.find("_accessToken"); token != record.end() && token->is_string())
        *token = token->get<std::string>().empty() ? "" : kHiddenToken;
    out << record.dump(2) << "\n";
    CommandLine::ReportRecordNotices("profile", std::cerr);
    return 0;
}

}  // namespace taptail
