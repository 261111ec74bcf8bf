/*
 * Works out which directory the game loads its assets from. A directory given to Set takes
 * precedence; otherwise Path searches the candidates once and keeps the answer for the rest of the
 * run.
 */
#include "game/util/AssetsDirectory.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace taptail {
namespace fs = std::filesystem;
namespace {

// A local static is created on first use, so it is ready even if called while other globals are
// still being set up.
std::optional<fs::path>& Chosen() {
    static std::optional<fs::path> chosen;
    return chosen;
}

fs::path ExecutableDirectory() {
    std::error_code error;
    // On Linux this link names the running program; if it cannot be read, the working directory
    // stands in.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : executable.parent_path();
}

}  // namespace

std::vector<fs::path> AssetsDirectory::Candidates() {
    const fs::path here = ExecutableDirectory();
    std::vector<fs::path> candidates = {here / "assets", here.parent_path() / "assets",
                                        here.parent_path() / "share" / "taptail"};
    // A variable that is set but empty is ignored.
    if (const char* fromEnvironment = std::getenv(kEnvironmentVariable);
        fromEnvironment && *fromEnvironment)
        candidates.emplace_back(fromEnvironment);
    return candidates;
}

bool AssetsDirectory::HoldsAssets(const fs::path& directory) {
    // With an error code, a missing or unreadable directory gives false instead of throwing.
    std::error_code error;
    return fs::is_directory(directory / "levels", error) &&
           fs::is_directory(directory / "sprites", error);
}

fs::path AssetsDirectory::Path() {
    if (Chosen()) return *Chosen();
    // Searched once: the executable and the environment do not change.
    static const fs::path found = [] {
        const std::vector<fs::path> candidates = Candidates();
        for (const fs::path& candidate : candidates)
            if (HoldsAssets(candidate)) return candidate;
        // The list has at least the three built-in places, so front() is valid.
        return candidates.front();
    }();
    return found;
}

void AssetsDirectory::Set(fs::path directory) {
    Chosen() = std::move(directory);
}

void AssetsDirectory::UseDefault() {
    Chosen().reset();
}

}  // namespace taptail
