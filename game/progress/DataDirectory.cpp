/*
 * Picks the game's data directory from one process-wide override, falling back to a path worked
 * out afresh from the environment on each call; the cache directory ignores that override.
 */
#include "game/progress/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace taptail {
namespace {

std::optional<std::string>& DirectoryOverride() {
    static std::optional<std::string> directory;
    return directory;
}

std::string HomeDirectory() {
    // An empty HOME counts as unset and moves on to the password database.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // The entry points into storage that a later getpwuid call may overwrite, so the text is
    // copied out at once.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

std::string DataDirectory::Path() {
    return DirectoryOverride() ? *DirectoryOverride() : Default();
}

void DataDirectory::Set(std::string directory) {
    DirectoryOverride() = std::move(directory);
}

void DataDirectory::UseDefault() {
    DirectoryOverride().reset();
}

std::string DataDirectory::Default() {
    // A relative XDG_DATA_HOME is invalid and ignored, as desktop tools do.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/taptail";
    return HomeDirectory() + "/.local/share/taptail";
}

std::string DataDirectory::CacheDirectory() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/taptail";
    return HomeDirectory() + "/.cache/taptail";
}

}  // namespace taptail
