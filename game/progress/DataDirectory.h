#pragma once

#include <string>

namespace taptail {

// Where the game keeps its files: $XDG_DATA_HOME/taptail, else
// ~/.local/share/taptail. The command line's --data-dir and tests replace it.
class DataDirectory {
  public:
    DataDirectory() = delete;

    // The directory in use: the one set last, else the default.
    static std::string Path();
    static void Set(std::string directory);
    // Back to the default (tests that set their own directory undo it).
    static void UseDefault();
    static std::string Default();
    // Where files that can be made again are kept (the packed sprite atlas):
    // $XDG_CACHE_HOME/taptail, else ~/.cache/taptail.
    static std::string CacheDirectory();
};

}  // namespace taptail
