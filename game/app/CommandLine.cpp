/*
 * Turns the program's arguments into one subcommand run. RunCommandLine registers the subcommands,
 * then Run checks the first meaningful word, lets CLI11 parse, applies the shared options and
 * calls the function the parse has chosen. Parsing only records that function, so it starts with
 * the data directory and the online settings already in place.
 */
#include "game/app/CommandLine.h"

#include <iostream>
#include <string_view>

#include "game/app/DemoCommand.h"
#include "game/app/PlayCommand.h"
#include "game/app/ProfileCommand.h"
#include "game/app/ReplayCommand.h"
#include "game/app/SolveCommand.h"
#include "game/app/ValidateCommand.h"
#include "game/online/OnlineSession.h"
#include "game/online/OnlineSettings.h"
#include "game/progress/DataDirectory.h"
#include "game/progress/RecordNotices.h"

namespace taptail {

CommandLine::CommandLine() : app_("Taptail, a snake puzzle game", "taptail") {
    // Exactly one subcommand; CLI11 reports anything else as a parse error.
    app_.require_subcommand(1);
    // Shared options may follow the subcommand: taptail profile --data-dir DIR.
    app_.fallthrough();
    app_.set_version_flag("--version", std::string(TAPTAIL_VERSION), "Print the version and exit");
    // The option itself is kept because Run must tell an absent --data-dir from an empty one, and
    // the bound string is empty in both cases.
    dataDirectoryOption_ =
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
    app_.add_option("--social-account", socialAccount_,
                    "Sign in to the game server's social network with this account");
    app_.add_option("--social-password-file", socialPasswordFile_,
                    "File whose first line is the social account's password");
}

CLI::App& CommandLine::AddCommand(const std::string& name, const std::string& description,
                                  std::function<int()> run) {
    CLI::App* command = app_.add_subcommand(name, description);
    // CLI11 calls this during parse, before Run has applied the shared options, so the work is
    // stored here and called later.
    command->callback([this, run = std::move(run)] { chosen_ = run; });
    return *command;
}

// Judges only the first word that is not a shared option or its value. Both "--data-dir d foo" and
// "--data-dir=d foo" give "foo" if no such subcommand exists. A new shared option has to be added
// to this list too, or it will be called unknown when it comes first.
std::string CommandLine::UnknownCommandWord(int argc, char** argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // The shared options and their values may come first.
        bool shared = false;
        for (const char* option : {"--data-dir", "--server", "--request-key", "--dev-social",
                                   "--social-account", "--social-password-file"}) {
            if (word == option) {
                // If the option is the last word, this runs past the end and the loop stops with
                // an empty result, leaving the missing value to CLI11.
                ++i;  // its value
                shared = true;
            }
            shared = shared || word.starts_with(std::string(option) + "=");
        }
        if (shared) continue;
        // These are no subcommands, but parse handles them, so they must not be reported.
        if (word == "--help" || word == "-h" || word == "--version") return {};
        const auto named = [&word](const CLI::App* command) { return command->check_name(word); };
        return app_.get_subcommands(named).empty() ? word : std::string();
    }
    return {};
}

int CommandLine::UsageError(const std::string& message) const {
    std::cerr << "taptail: " << message << " (see taptail --help)\n";
    return kBadInput;
}

int CommandLine::Run(int argc, char** argv) {
    // CLI11 says only that a subcommand is required when the first word is
    // unknown; name the word instead.
    if (const std::string word = UnknownCommandWord(argc, argv); !word.empty())
        return UsageError(word.starts_with("-") ? "unknown option " + word
                                                : "unknown command " + word);
    // CLI11 throws for --help and --version as well. CLI::Success derives from CLI::ParseError, so
    // it has to be caught first or a help request would end as a usage error.
    try {
        app_.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app_.exit(done);  // --help, --version
    } catch (const CLI::ParseError& error) {
        return UsageError(error.what());
    }
    // An explicit empty name is refused, while leaving the option out keeps the default directory.
    if (dataDirectoryOption_->count() > 0) {
        if (dataDirectory_.empty()) return UsageError("--data-dir must name a directory");
        DataDirectory::Set(dataDirectory_);
    }
    // Follows the choice of directory, because the server's default comes from a file in the data
    // directory.
    OnlineSession::Configure(server_, requestKey_, devSocial_, socialAccount_, socialPasswordFile_);
    return chosen_ ? chosen_() : 0;
}

void CommandLine::ReportRecordNotices(const std::string& command, std::ostream& err) {
    // Takes notices until none is pending.
    while (const auto notice = RecordNotices::Take())
        err << "taptail " << command << ": " << notice->title << ": " << notice->message << '\n';
}

// Every subcommand must be added before Run, which looks the first word up among those registered.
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
