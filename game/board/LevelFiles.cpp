/*
 * Turns level numbers into board file paths and board file names back into numbers, and lists the
 * boards found on disk. ShippedLevels scans the levels directory and sorts what NumberOf accepts;
 * PlayableLevels then cuts that list at the first gap. Nothing is cached here, so each listing
 * reads the directory again and follows a change made through SetAssetsDirectory.
 */
#include "game/board/LevelFiles.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "game/util/AssetsDirectory.h"

namespace taptail {

std::filesystem::path LevelFiles::AssetsDirectory() {
    // The namespace must be spelled out: inside this class the bare name means this method, not
    // the class that finds the directory.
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

std::optional<int> LevelFiles::NumberOf(std::string_view name, std::string_view suffix) {
    constexpr std::string_view kPrefix = "Level";
    constexpr std::size_t kMaxDigits = 6;
    if (!name.starts_with(kPrefix) || !name.ends_with(suffix)) return std::nullopt;
    const std::string_view digits =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - suffix.size());
    // Six digits at most keep the sum below 1,000,000, so it cannot overflow an int. "Level12.tmj"
    // with suffix ".tmj" leaves 11 - 5 - 4 = 2 characters, "12", and gives 12.
    if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

std::vector<LevelFiles::Level> LevelFiles::ShippedLevels() {
    std::vector<Level> levels;
    std::error_code error;
    // With the error code passed in, a directory that cannot be opened gives an empty range, and
    // so an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(LevelsDirectory(), error)) {
        const std::string name = entry.path().filename().string();
        // Board files are numbered from 1, without leading zeros.
        const std::optional<int> number = NumberOf(name, ".tmj");
        // name[5] is the first digit, and it exists because `number` is tested first. Refusing a
        // zero there drops "Level0.tmj" and "Level07.tmj", so no two entries share a number.
        if (entry.is_regular_file(error) && number && name[5] != '0')
            levels.push_back({*number, entry.path()});
    }
    std::sort(levels.begin(), levels.end(),
              [](const Level& a, const Level& b) { return a.number < b.number; });
    return levels;
}

std::vector<LevelFiles::Level> LevelFiles::PlayableLevels() {
    std::vector<Level> levels = ShippedLevels();
    std::size_t run = 0;
    while (run < levels.size() && levels[run].number == static_cast<int>(run) + 1) ++run;
    // Needs the list sorted and free of duplicates: numbers 1, 2, 4 stop the run at 2 and level 4
    // is dropped; without a level 1 the list ends up empty.
    levels.resize(run);
    return levels;
}

}  // namespace taptail
