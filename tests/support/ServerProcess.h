/*
 * Runs the server binary as a child process for the length of one test. The constructor spawns it
 * with its standard output on a pipe, and ReadPort waits on that pipe for the line that names the
 * port the system chose; the request key is then read from the data directory. Once construction
 * returns, url() and key() are therefore ready to use. The destructor ends the child before it
 * deletes the directory.
 */
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace taptail::testing {

// taptail-server started for one test: a fresh data directory, a free
// loopback port, development accounts; stopped and removed at the end.
class ServerProcess {
  public:
    explicit ServerProcess(std::vector<std::string> extra = {}) {
        char pattern[] = "/tmp/taptail-server-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a data directory");
        directory_ = pattern;
        std::vector<std::string> args = {
            TAPTAIL_SERVER_BINARY, "--data-dir", directory_.string(), "--port", "0",
            "--dev-accounts",      "--quiet"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        // These pointers lead into the strings of args, which must stay unchanged until the spawn;
        // posix_spawn needs the closing null.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While this process held a write end, the pipe would never report end of file, and a
        // server that died early would cost the full 30 seconds.
        close(out[1]);
        if (spawned != 0) throw std::runtime_error("cannot start " + args[0]);
        ReadPort(out[0]);
        close(out[0]);
        std::ifstream keyFile(directory_ / "request-key");
        std::getline(keyFile, key_);
    }

    ~ServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            // Waiting reaps the child, so the server has exited before its files are deleted.
            waitpid(pid_, &status, 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::string& key() const { return key_; }
    int port() const { return port_; }
    pid_t pid() const { return pid_; }

  private:
    // The server prints "Listening on http://ADDRESS:PORT" once it is bound.
    void ReadPort(int fd) {
        const std::string marker = "Listening on http://127.0.0.1:";
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd ready{fd, POLLIN, 0};
            // Waking every 100 ms lets the loop check the deadline while the server is silent.
            if (poll(&ready, 1, 100) <= 0) continue;
            char buffer[256];
            const ssize_t got = read(fd, buffer, sizeof(buffer));
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
            const std::size_t at = text.find(marker);
            // A read may end inside the number: "54" and then "321" with its newline must give
            // 54321, so wait for the newline.
            if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
                port_ = std::stoi(text.substr(at + marker.size()));
                return;
            }
        }
        throw std::runtime_error("taptail-server did not start: " + text);
    }

    std::filesystem::path directory_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::string key_;
};

}  // namespace taptail::testing
