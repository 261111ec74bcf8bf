#include "game/app/ProfileCommand.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/app/CommandLine.h"
#include "game/progress/StatsManager.h"
#include "game/progress/UserData.h"

namespace taptail {

void AddProfileCommand(CommandLine& commandLine) {
    commandLine.AddCommand("profile", "Print the player record of the data directory as JSON",
                           [] { return RunProfile(std::cout); });
}

int RunProfile(std::ostream& out) {
    engine::Engine engine;
    StatsManager::Instance();
    // One frame runs the ledger's start-up work.
    engine.Tick(0);
    out << nlohmann::json(UserData::Instance()).dump(2) << "\n";
    return 0;
}

}  // namespace taptail
