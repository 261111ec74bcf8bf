#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace taptail {

// Tiled's XML map format (.tmx) turned into the JSON form Tiled writes for
// the same map (.tmj), so that both go through one reader and one set of
// checks. Only what boards use is carried over: the map's attributes and
// properties, object layers (inside groups too) with their objects, shapes
// and properties; tile and image layers keep their type and nothing else.
class TmxMap {
  public:
    TmxMap() = delete;

    // Nothing, with the reason in error, when the text is not well-formed
    // XML with a <map> root, or nests groups deeper than a board may.
    static std::optional<nlohmann::json> ToJson(std::string_view text, std::string& error);

    // Files with this extension are read as TMX.
    static bool IsTmxPath(const std::string& path);
};

}  // namespace taptail
