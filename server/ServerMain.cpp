/*
 * Starts the game server from its command line and runs it until a signal or a failure ends it.
 * ServerMain fills Options and rejects bad usage; Serve then opens the storage, builds the social
 * network and the game server on it, and binds the port. The main thread stays in the accept loop
 * while a second thread waits for the stop signals. Each step relies on the ones before it, so a
 * failure during startup returns at once.
 */
#include "server/ServerMain.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "server/HttpFrontend.h"
#include "server/NetworkAccounts.h"
#include "server/Secrets.h"
#include "server/SqlStorage.h"

namespace taptail::server {
namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

struct Options {
    std::string dataDir;
    std::string database;
    std::string listen = "127.0.0.1";
    int port = 8080;
    std::string requestKeyFile;
    bool devAccounts = false;
    bool quiet = false;
    ServerConfig config;
    // Serve turns this into seconds and overwrites config.tokenLifetimeSeconds with it, so the
    // default in ServerConfig has no effect here.
    int tokenDays = 30;
    int socialTokenHours = 24;
    std::string publicUrl;
};

// The key as a file the operator can hand to the game: owner-only, written
// whole under a temporary name and renamed into place.
bool WriteKeyFile(const std::filesystem::path& path, const std::string& key) {
    // The temporary file sits beside the target, so the rename stays within one file system and
    // replaces the old key in one step.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const std::string text = key + "\n";
    // A short write counts as a failure. The fsync comes before the rename so that the new name
    // does not appear ahead of its contents.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    return written && std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Takes only the first line and strips trailing white space, so a file with Windows line ends
// reads the same. A blank first line counts as no key.
std::optional<std::string> ReadKeyFile(const std::string& path) {
    std::ifstream file(path);
    std::string key;
    if (!file || !std::getline(file, key)) return std::nullopt;
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
    if (key.empty()) return std::nullopt;
    return key;
}

// Locals are destroyed in reverse order: the HTTP front end goes first and the storage last, so
// nothing goes before the objects built on it.
int Serve(const Options& options) {
    std::error_code error;
    // This stands outside the try block, hence the overload that does not throw.
    if (!options.dataDir.empty()) std::filesystem::create_directories(options.dataDir, error);
    // An explicit --database wins over the data directory. With only --data-dir data, the result
    // is data/taptail.sqlite. ServerMain has made sure that at least one of them is given.
    const std::string database =
        options.database.empty()
            ? (std::filesystem::path(options.dataDir) / "taptail.sqlite").string()
            : options.database;
    std::unique_ptr<Storage> storage;
    try {
        storage = OpenStorage(database);
        if (!options.requestKeyFile.empty()) {
            const std::optional<std::string> key = ReadKeyFile(options.requestKeyFile);
            if (!key) {
                std::cerr << "taptail-server: no request key in " << options.requestKeyFile << '\n';
                return kFailure;
            }
            // The key from the file replaces the stored one before the port is bound, so no
            // request is served under the old key.
            storage->ReplaceRequestKey(*key);
        }
    } catch (const std::exception& failure) {
        std::cerr << "taptail-server: " << failure.what() << '\n';
        return kFailure;
    }

    // Sign-ins are checked against our own social network; development
    // accounts replace it only where asked.
    SocialNetwork network(SocialConfig{std::int64_t{options.socialTokenHours} * 3600, {}});
    SocialApi socialApi(network);
    std::unique_ptr<SocialAccounts> social;
    if (options.devAccounts)
        social = std::make_unique<DevAccounts>();
    else
        social = std::make_unique<NetworkAccounts>(network);
    ServerConfig config = options.config;
    // The default of 30 days gives 2,592,000 seconds.
    config.tokenLifetimeSeconds = std::int64_t{options.tokenDays} * 24 * 3600;
    std::unique_ptr<GameServer> server;
    try {
        server = std::make_unique<GameServer>(*storage, *social, config);
    } catch (const std::exception& failure) {
        std::cerr << "taptail-server: " << failure.what() << '\n';
        return kFailure;
    }
    // With --database alone there is no directory to put the key in, so no file is written.
    if (!options.dataDir.empty()) {
        const std::filesystem::path keyPath =
            std::filesystem::path(options.dataDir) / "request-key";
        if (!WriteKeyFile(keyPath, server->requestKey())) {
            std::cerr << "taptail-server: cannot write " << keyPath << '\n';
            return kFailure;
        }
        std::cout << "Request key written to " << keyPath.string() << std::endl;
    }
    if (options.devAccounts)
        std::cout << "Development accounts are on: anybody can sign in as anybody" << std::endl;

    // SIGINT and SIGTERM are taken by one thread that stops the server, so
    // that no handler runs inside the server's own threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so the signals must be blocked
    // before the stopper and the front end's threads exist. sigwait also needs them blocked, or
    // their default action would end the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A closed log pipe must not end the server.
    signal(SIGPIPE, SIG_IGN);

    HttpFrontend http(*server, !options.quiet, &socialApi);
    // Bind answers the port really taken, or a negative number on failure. With --port 0 the two
    // differ, which is why the address below uses the result and not the option.
    const int port = http.Bind(options.listen, options.port);
    if (port < 0) {
        std::cerr << "taptail-server: cannot listen on " << options.listen << ':' << options.port
                  << '\n';
        return kFailure;
    }
    const std::string ownUrl = "http://" + options.listen + ':' + std::to_string(port);
    // Set before Listen, so that no request asks for a picture address while it is still unset.
    network.SetPublicUrl(options.publicUrl.empty() ? ownUrl : options.publicUrl);
    std::cout << "Listening on " << ownUrl << std::endl;
    // Tells the stopper that Listen has returned. It is atomic because both threads use it.
    std::atomic<bool> finished = false;
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // A stop before the accept loop runs would be lost: wait for it.
        while (!finished && !http.IsRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // If Listen has already ended by itself, there is nothing left to stop.
        if (!finished) http.Stop();
    });
    // Blocks until the stopper calls Stop or the accept loop fails.
    http.Listen();
    // Listen also ends on its own failure; wake the stopper to join it.
    finished = true;
    // After an ordinary stop the stopper has already taken its signal; this second one stays
    // blocked in that thread and ends nothing. The thread is not joined yet, so its handle is
    // still valid.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}

}  // namespace

// Options are written straight into the struct, so whatever is not given keeps its initial value.
// The range checks run during parse, before Serve sees any number.
int ServerMain(int argc, char** argv) {
    Options options;
    CLI::App app("Taptail's game server", "taptail-server");
    app.add_option("--data-dir", options.dataDir,
                   "Directory of the SQLite database and the request key file");
    app.add_option("--database", options.database,
                   "postgresql://... to keep everything in PostgreSQL, or a SQLite file");
    app.add_option("--listen", options.listen, "Address to listen on (default: loopback only)");
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--request-key-file", options.requestKeyFile,
                   "File holding the request key to use in place of the stored one");
    app.add_flag("--dev-accounts", options.devAccounts,
                 "Accept development sign-in tokens (dev-account:NAME); never on a public server");
    app.add_flag("--quiet", options.quiet, "No access log");
    app.add_option("--page-size", options.config.pageSize, "Leaderboard rows per page")
        ->check(CLI::Range(1, 1000));
    app.add_option("--max-level", options.config.maxLevel, "Highest level number accepted")
        ->check(CLI::Range(1, 100000));
    app.add_option("--max-level-score", options.config.maxLevelScore,
                   "Highest score accepted for one level")
        ->check(CLI::Range(1, 1'000'000'000));
    // The upper limit stays below 2,147,483,647, the largest value of the 32-bit field.
    app.add_option("--max-count", options.config.maxCount,
                   "Highest scoin or lifetime counter accepted")
        ->check(CLI::Range(1, 2'000'000'000));
    app.add_option("--token-days", options.tokenDays, "Days an access token stays valid")
        ->check(CLI::Range(1, 3650));
    app.add_option("--social-token-hours", options.socialTokenHours,
                   "Hours a social network access token stays valid")
        ->check(CLI::Range(1, 24 * 365));
    app.add_option("--public-url", options.publicUrl,
                   "Address the players reach this server at, for picture addresses "
                   "(default: the listening address)");
    try {
        app.parse(argc, argv);
        // Thrown inside the try block so that it is reported like the parser's own errors.
        if (options.dataDir.empty() && options.database.empty())
            throw CLI::RequiredError("--data-dir or --database");
    } catch (const CLI::ParseError& error) {
        // exit prints the help or the error. Asking for --help also arrives as a ParseError, but
        // with code 0, and must not count as a usage error.
        const int code = app.exit(error);
        return code == 0 ? 0 : kUsageError;
    }
    return Serve(options);
}

}  // namespace taptail::server
