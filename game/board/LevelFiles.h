#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
    // The shipped levels the map can offer: Level1, Level2 and on up to the
    // first number without a board, since a button opens its board by number.
    static std::vector<Level> PlayableLevels();

    // The number of a name "Level<N><suffix>" with 1 to 6 digits, or none.
    static std::optional<int> NumberOf(std::string_view name, std::string_view suffix = {});
};

}  // namespace taptail
