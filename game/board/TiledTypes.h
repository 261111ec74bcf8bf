#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/board/BoardElementRegistry.h"

namespace taptail {

// What Tiled needs to offer the board classes from its lists: the object
// types file (every class with its properties, types and defaults) and the
// project file beside the boards, which names it and declares the enums
// (directions, rock types, ...) as custom property types. Both are made
// from the registry, so they say exactly what the board loader reads;
// `cmake --build <dir> --target tiled-types` writes them into
// assets/levels, and a test checks the committed copies.
class TiledTypes {
  public:
    TiledTypes() = delete;

    static inline const std::string kProjectFile = "taptail.tiled-project";
    static inline const std::string kObjectTypesFile = "objecttypes.json";

    static nlohmann::json ObjectTypes(const BoardElementRegistry& registry);
    static nlohmann::json Project(const BoardElementRegistry& registry);

    // The enum type Tiled knows a property's allowed names by: "Direction"
    // for every direction, else the class and property ("RockType").
    static std::string EnumName(const std::string& className, const PropertySpec& property);
};

}  // namespace taptail
