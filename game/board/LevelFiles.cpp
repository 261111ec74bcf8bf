#include "game/board/LevelFiles.h"

#include <algorithm>
#include <regex>
#include <system_error>

#include "game/util/AssetsDirectory.h"

namespace taptail {
std::filesystem::path LevelFiles::AssetsDirectory() {
    return taptail::AssetsDirectory::Path();
}

void LevelFiles::SetAssetsDirectory(std::filesystem::path directory) {
    taptail::AssetsDirectory::Set(std::move(directory));
}

void LevelFiles::UseDefaultAssetsDirectory() {
    taptail::AssetsDirectory::UseDefault();
}

std::filesystem::path LevelFiles::LevelsDirectory() {
    return AssetsDirectory() / "levels";
}

std::filesystem::path LevelFiles::LevelPath(int level) {
    return LevelsDirectory() / ("Level" + std::to_string(level) + ".tmj");
}

std::vector<LevelFiles::Level> LevelFiles::ShippedLevels() {
    static const std::regex kName(R"(Level([1-9][0-9]{0,5})\.tmj)");
    std::vector<Level> levels;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(LevelsDirectory(), error)) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && std::regex_match(name, match, kName))
            levels.push_back({std::stoi(match[1].str()), entry.path()});
    }
    std::sort(levels.begin(), levels.end(),
              [](const Level& a, const Level& b) { return a.number < b.number; });
    return levels;
}

}  // namespace taptail
