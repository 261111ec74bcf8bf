// Writes Tiled's project and object types files for the board classes:
// taptail_tiled_types LEVELS_DIR
#include <fstream>
#include <iostream>

#include "game/board/TiledTypes.h"

// Unlike an optional output path, LEVELS_DIR is required and must already exist, since
// std::ofstream creates files but not directories.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: taptail_tiled_types LEVELS_DIR\n";
        return 2;
    }
    const std::string directory = argv[1];
    const taptail::BoardElementRegistry& registry = taptail::BoardElementRegistry::Default();
    // Each stream is a temporary that closes at the end of its statement. Both files are built
    // from the same registry and replace earlier ones.
    std::ofstream(directory + "/" + taptail::TiledTypes::kProjectFile)
        << taptail::TiledTypes::Project(registry).dump(2) << "\n";
    std::ofstream(directory + "/" + taptail::TiledTypes::kObjectTypesFile)
        << taptail::TiledTypes::ObjectTypes(registry).dump(2) << "\n";
    return 0;
}
