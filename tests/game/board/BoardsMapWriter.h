#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace taptail::testing {

// Writes small Tiled JSON maps for tests: one object layer, 30 px tiles,
// the format version set. Objects get increasing ids.
class BoardsMapWriter {
  public:
    using json = nlohmann::json;

    explicit BoardsMapWriter(int width = 9, int height = 16) {
        map_ = {{"type", "map"},
                {"version", "1.10"},
                {"tiledversion", "1.10.2"},
                {"orientation", "orthogonal"},
                {"renderorder", "right-down"},
                {"infinite", false},
                {"width", width},
                {"height", height},
                {"tilewidth", 30},
                {"tileheight", 30},
                {"nextobjectid", 1},
                {"properties", json::array({Property("taptailFormat", "int", 1)})},
                {"layers", json::array({{{"type", "objectgroup"},
                                         {"name", "Board"},
                                         {"visible", true},
                                         {"objects", json::array()}}})}};
    }

    static json Property(const std::string& name, const std::string& type, json value) {
        return {{"name", name}, {"type", type}, {"value", std::move(value)}};
    }

    // Replaces or adds a map property; a null value removes it.
    BoardsMapWriter& MapProperty(const std::string& name, const std::string& type, json value) {
        json& list = map_["properties"];
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)["name"] == name) {
                list.erase(it);
                break;
            }
        if (!value.is_null()) list.push_back(Property(name, type, std::move(value)));
        return *this;
    }

    // A rectangle in pixels; returns its id.
    int Rect(const std::string& className, double x, double y, double w, double h,
             json properties = json::array(), double rotation = 0) {
        return Add({{"name", ""},
                    {"type", className},
                    {"x", x},
                    {"y", y},
                    {"width", w},
                    {"height", h},
                    {"rotation", rotation},
                    {"visible", true},
                    {"properties", std::move(properties)}});
    }

    // A one-tile rectangle on the tile at column col and row row.
    int Tile(const std::string& className, int col, int row, json properties = json::array()) {
        return Rect(className, col * 30.0, row * 30.0, 30, 30, std::move(properties));
    }

    // Any object; an id is given unless it has one. Returns the id.
    int Add(json object) {
        if (!object.contains("id")) object["id"] = nextId_++;
        const int id = object["id"].get<int>();
        map_["nextobjectid"] = nextId_;
        map_["layers"][0]["objects"].push_back(std::move(object));
        return id;
    }

    // The object last added, to edit.
    json& Last() { return map_["layers"][0]["objects"].back(); }
    json& map() { return map_; }
    std::string Text() const { return map_.dump(1); }

  private:
    json map_;
    int nextId_ = 1;
};

// A board that validates: a start point, a star and an end point.
inline BoardsMapWriter MinimalBoard() {
    BoardsMapWriter writer;
    writer.Tile("StartPoint", 4, 14, {BoardsMapWriter::Property("direction", "string", "Top")});
    writer.Tile("Star", 4, 8);
    writer.Tile("EndPoint", 4, 2, {BoardsMapWriter::Property("direction", "string", "Down")});
    return writer;
}

}  // namespace taptail::testing
