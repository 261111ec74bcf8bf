#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace taptail {

// Where the shipped boards are: <assets>/levels/Level<N>.tmj, in the
// directory AssetsDirectory finds (or the one Set names).
class LevelFiles {
  public:
    LevelFiles() = delete;

    struct Level {
        int number;
        std::filesystem::path path;
    };

    static std::filesystem::path AssetsDirectory();
    static void SetAssetsDirectory(std::filesystem::path directory);
    // Back to the directory AssetsDirectory finds.
    static void UseDefaultAssetsDirectory();

    static std::filesystem::path LevelsDirectory();
    static std::filesystem::path LevelPath(int level);
    // Every Level<N>.tmj of the levels directory, by number.
    static std::vector<Level> ShippedLevels();
};

}  // namespace taptail
