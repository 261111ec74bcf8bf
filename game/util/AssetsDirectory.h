#pragma once

#include <filesystem>
#include <vector>

namespace taptail {

// Where the game's boards, sprites and sounds are, found from the running
// executable so that a build and an installed copy both work without the
// source folder: <exe dir>/assets, <exe dir>/../assets (programs in build
// subfolders such as tests/ and bench/), <exe dir>/../share/taptail (an
// installed game), then the environment's TAPTAIL_ASSETS_DIR. The first that
// holds levels/ and sprites/ wins.
class AssetsDirectory {
  public:
    AssetsDirectory() = delete;

    static inline const char* const kEnvironmentVariable = "TAPTAIL_ASSETS_DIR";

    // The directory set last, else the first good candidate; when none is
    // good, the first candidate (whose files then fail to load with their
    // own messages).
    static std::filesystem::path Path();
    static void Set(std::filesystem::path directory);
    // Back to the search.
    static void UseDefault();

    // The places searched, in order.
    static std::vector<std::filesystem::path> Candidates();
    static bool HoldsAssets(const std::filesystem::path& directory);
};

}  // namespace taptail
