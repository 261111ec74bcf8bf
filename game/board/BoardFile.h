#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/BoardElementRegistry.h"
#include "game/board/BoardProblem.h"
#include "game/board/TiledMap.h"
#include "game/boosters/ToolkitType.h"

namespace taptail {

// The board-wide values, from the map's custom properties.
struct BoardSettings {
    int format = 1;
    // Screen sections side by side (wide boards scroll).
    int sections = 1;
    float cameraSize = 2.4f;
    // The toolkits the in-level menu offers, in display order.
    std::vector<ToolkitType> toolkits;
};

// A board file read and checked: the map, its settings and the elements to
// build (visible objects of visible layers, in file order).
struct Board {
    std::string file;
    TiledMap map;
    BoardSettings settings;
    std::vector<PlacedElement> elements;
};

struct BoardLoadResult {
    // Set unless a blocking problem was found.
    std::optional<Board> board;
    // Every problem, blocking or not, in the order found.
    std::vector<BoardProblem> problems;

    // Loads and has nothing to report.
    bool valid() const { return board.has_value() && problems.empty(); }
};

// Reads board files: the Tiled map, its format version and settings, every
// object's class, shape, rotation and properties, references between
// objects, and the counts the level rules expect. Never throws.
class BoardFile {
  public:
    BoardFile() = delete;

    static constexpr int kFormatVersion = 1;
    // What the game can play: larger maps lose physics precision, and more
    // objects cost more per frame than a level is worth.
    static constexpr int kMaxMapTiles = 256;
    static constexpr std::size_t kMaxObjects = 1000;
    static inline const std::string kFormatProperty = "taptailFormat";
    static inline const std::string kSectionsProperty = "sections";
    static inline const std::string kCameraSizeProperty = "cameraSize";
    static inline const std::string kToolkitsProperty = "toolkits";

    // The map's own properties.
    static const std::vector<PropertySpec>& MapProperties();

    static BoardLoadResult Parse(
        std::string_view text, const std::string& file,
        const BoardElementRegistry& registry = BoardElementRegistry::Default());
    static BoardLoadResult Load(
        const std::filesystem::path& path,
        const BoardElementRegistry& registry = BoardElementRegistry::Default());
    // Checks an already read map.
    static BoardLoadResult Check(TiledMap map, const std::string& file,
                                 const BoardElementRegistry& registry);
};

}  // namespace taptail
