#include "game/app/CommandLine.h"

#include "game/app/DemoCommand.h"
#include "game/app/PlayCommand.h"
#include "game/app/ProfileCommand.h"
#include "game/app/ReplayCommand.h"
#include "game/app/SolveCommand.h"
#include "game/app/ValidateCommand.h"
#include "game/online/OnlineSession.h"
#include "game/online/OnlineSettings.h"
#include "game/progress/DataDirectory.h"

namespace taptail {

CommandLine::CommandLine() : app_("Taptail, a snake puzzle game", "taptail") {
    app_.require_subcommand(1);
    // Shared options may follow the subcommand: taptail profile --data-dir DIR.
    app_.fallthrough();
    app_.add_option("--data-dir", dataDirectory_,
                    "Directory of the save files (default: " + DataDirectory::Default() + ")");
    app_.add_option("--server", server_,
                    "Game server address (default: \"server\" in the data directory's " +
                        OnlineSettings::FileName + "; none: offline)");
    app_.add_option("--request-key", requestKey_,
                    "The game server's request key (default: \"request_key\" in " +
                        OnlineSettings::FileName + ")");
    app_.add_option("--dev-social", devSocial_,
                    "Sign in with a development social account of this name (for a server "
                    "started with --dev-accounts)");
}

CLI::App& CommandLine::AddCommand(const std::string& name, const std::string& description,
                                  std::function<int()> run) {
    CLI::App* command = app_.add_subcommand(name, description);
    command->callback([this, run = std::move(run)] { chosen_ = run; });
    return *command;
}

int CommandLine::Run(int argc, char** argv) {
    try {
        app_.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app_.exit(error);
    }
    if (!dataDirectory_.empty()) DataDirectory::Set(dataDirectory_);
    OnlineSession::Configure(server_, requestKey_, devSocial_);
    return chosen_ ? chosen_() : 0;
}

int RunCommandLine(int argc, char** argv) {
    CommandLine commandLine;
    AddDemoCommand(commandLine);
    AddPlayCommand(commandLine);
    AddProfileCommand(commandLine);
    AddReplayCommand(commandLine);
    AddSolveCommand(commandLine);
    AddValidateCommand(commandLine);
    return commandLine.Run(argc, argv);
}

}  // namespace taptail
