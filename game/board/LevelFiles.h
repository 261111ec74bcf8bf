#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace taptail {

// Where the shipped boards are: <assets>/levels/Level<N>.tmj. The assets
// directory is the build's, unless TAPTAIL_ASSETS (environment) or Set
// names another.
class LevelFiles {
  public:
    LevelFiles() = delete;

    struct Level {
        int number;
        std::filesystem::path path;
    };

    static std::filesystem::path AssetsDirectory();
    static void SetAssetsDirectory(std::filesystem::path directory);
    // Back to the environment's or the build's directory.
    static void UseDefaultAssetsDirectory();

    static std::filesystem::path LevelsDirectory();
    static std::filesystem::path LevelPath(int level);
    // Every Level<N>.tmj of the levels directory, by number.
    static std::vector<Level> ShippedLevels();
};

}  // namespace taptail
