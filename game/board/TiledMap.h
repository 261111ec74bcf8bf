#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/BoardProblem.h"

namespace taptail {

// The parts of a Tiled map (JSON .tmj, or XML .tmx through TmxMap) that
// boards use: the map's size and
// custom properties, and the objects of its object layers. Tile layers and
// image layers are decoration and are skipped.

enum class TiledPropertyType { String, Int, Float, Bool, Color, File, Object, Class };

struct TiledProperty {
    std::string name;
    TiledPropertyType type = TiledPropertyType::String;
    // The custom type of enum and class properties; empty for plain ones.
    std::string propertyType;
    // Checked against type: a string, an integer (int and object, where 0
    // means no object), a number, a boolean, or an object (class).
    nlohmann::json value;
};

const char* TiledPropertyTypeName(TiledPropertyType type);

struct TiledPoint {
    double x = 0;
    double y = 0;
};

// How Tiled anchors an object's x and y: rectangles and ellipses at their
// top-left corner, tile objects at their bottom-left corner, points at the
// point, polylines and polygons at their first reference point.
enum class TiledShape { Rectangle, Ellipse, Point, Polyline, Polygon, Tile };

const char* TiledShapeName(TiledShape shape);

struct TiledObject {
    int id = 0;
    std::string name;
    // Tiled 1.9 writes "class", the other versions "type".
    std::string className;
    // Pixels, y down; rotation in degrees clockwise about (x, y).
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
    bool visible = true;
    TiledShape shape = TiledShape::Rectangle;
    // Polyline and polygon points, relative to (x, y) before rotation.
    std::vector<TiledPoint> points;
    std::vector<TiledProperty> properties;
    // The object's layer, and whether it and its enclosing groups are visible.
    std::string layer;
    bool layerVisible = true;

    const TiledProperty* FindProperty(std::string_view propertyName) const;
};

struct TiledMap {
    // Map size in tiles and tile size in pixels.
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<TiledProperty> properties;
    // Every object of every object layer, group layers flattened, in file order.
    std::vector<TiledObject> objects;

    double pixelWidth() const { return static_cast<double>(width) * tileWidth; }
    double pixelHeight() const { return static_cast<double>(height) * tileHeight; }
    const TiledObject* FindObject(int id) const;
};

struct TiledMapResult {
    // Set when the file is a well-formed map; errors then lists nothing.
    std::optional<TiledMap> map;
    std::vector<BoardProblem> errors;
};

// Reads Tiled JSON strictly: anything that is not what Tiled writes is an
// error naming the file, the object and the reason, and no map is returned.
// Never throws.
class TiledMapReader {
  public:
    TiledMapReader() = delete;

    // Larger files are refused unread: no board comes near.
    static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

    // `file` names the source in messages.
    static TiledMapResult Parse(std::string_view text, const std::string& file);
    static TiledMapResult Load(const std::filesystem::path& path);
};

}  // namespace taptail
