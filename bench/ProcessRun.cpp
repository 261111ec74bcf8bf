/*
 * Starts a child process, waits for it, and reports its wall time, peak memory and success. If it
 * cannot be started or waited for, the result keeps its zeros and succeeded stays false.
 */
#include "ProcessRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

namespace bench {

ProcessRun RunProcess(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const std::string& outputPath) {
    // These point into the caller's strings, and the list must end in a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.data()));
    argv.push_back(nullptr);
    std::vector<std::string> entries(environment);
    // Inherited entries follow the caller's, so a lookup from the front finds the caller's value
    // first.
    for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
    std::vector<char*> envp;
    // Pointers are taken only once entries is complete, as its growth could move the strings.
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = outputPath.empty() ? "/dev/null" : outputPath;
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone.
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux gives ru_maxrss in KiB, so 17408 becomes 17 MiB.
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace bench
