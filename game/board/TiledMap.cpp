/*
 * Reads a board map, given as Tiled JSON or as TMX text, into objects and custom properties, or
 * into a list of errors. Load checks the file's size and passes its text to Parse, which brings
 * both formats to one JSON tree for a Reader. The Reader goes through the map fields, then the
 * layers and their objects, recording problems on the way, and Finish gives out the map if there
 * were none. A Reader keeps its problems and the ids it has met, so it serves one map.
 */
#include "game/board/TiledMap.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <system_error>

#include "game/board/TmxMap.h"
#include "game/util/BoundedJson.h"

namespace taptail {
namespace {

using nlohmann::json;

// One table serves both directions: ReadProperty finds the type by its name, TiledPropertyTypeName
// the name by its type. A type without a row here is reported as unknown when a map uses it.
struct PropertyTypeName {
    TiledPropertyType type;
    const char* name;
};

constexpr PropertyTypeName kPropertyTypes[] = {
    {TiledPropertyType::String, "string"}, {TiledPropertyType::Int, "int"},
    {TiledPropertyType::Float, "float"},   {TiledPropertyType::Bool, "bool"},
    {TiledPropertyType::Color, "color"},   {TiledPropertyType::File, "file"},
    {TiledPropertyType::Object, "object"}, {TiledPropertyType::Class, "class"},
};

// Far beyond any board; keeps world positions finite floats.
constexpr double kMaxCoordinate = 1e6;

// Names the kind of a value for error messages. The integer test has to come before is_number,
// which is true for integers as well.
const char* JsonKindName(const json& value) {
    if (value.is_boolean()) return "a boolean";
    if (value.is_number_integer()) return "an integer";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    return "null";
}

// Tells whether a value can be read as an int without loss. 3000000000 is refused for its size,
// and 2.0 because it is stored as a floating-point number.
bool FitsInt(const json& value) {
    if (!value.is_number_integer()) return false;
    // The JSON library keeps unsigned integers as a kind of their own. Read as a signed 64-bit
    // value, 18446744073709551615 would become -1 and pass the range test below, so it is compared
    // unsigned.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Reads one map; every mismatch is recorded and reading goes on, so one
// pass names every problem.
class Reader {
  public:
    explicit Reader(const std::string& file) : problems_(file) {}

    TiledMapResult Read(const json& root) {
        TiledMap map;
        // The object test comes first because value() throws on other kinds. A missing type reads
        // as null, which differs from "map" and fails too.
        if (!root.is_object() || root.value("type", json()) != "map") {
            problems_.Error(0, "not a Tiled map (expected a JSON object with \"type\": \"map\")");
            return Finish(std::move(map));
        }
        if (const json* orientation = Field(root, "orientation", 0, json::value_t::string, true);
            orientation && *orientation != "orthogonal")
            problems_.Error(0, "orientation \"" + orientation->get<std::string>() +
                                   "\" is not supported (boards are orthogonal)");
        if (Flag(root, "infinite", 0, false))
            problems_.Error(0, "infinite maps are not supported (give the map a fixed size)");
        map.width = PositiveInt(root, "width", 0);
        map.height = PositiveInt(root, "height", 0);
        map.tileWidth = PositiveInt(root, "tilewidth", 0);
        map.tileHeight = PositiveInt(root, "tileheight", 0);
        map.properties = Properties(root, 0);
        if (const json* layers = Field(root, "layers", 0, json::value_t::array, true))
            ReadLayers(*layers, true, map);
        return Finish(std::move(map));
    }

    // For failures that come before there is a tree to read, such as an unreadable file; they
    // reach the caller in the same form as errors found in the map.
    TiledMapResult Fail(std::string reason) {
        problems_.Error(0, std::move(reason));
        return Finish(TiledMap{});
    }

  private:
    TiledMapResult Finish(TiledMap map) {
        TiledMapResult result;
        result.errors = problems_.all();
        if (result.errors.empty()) result.map = std::move(map);
        return result;
    }

    // Object id 0 means the map or one of its layers: "width" is reported as a map field for id 0
    // and as a plain field for id 7. Real objects therefore need ids of 1 and up.
    static std::string Where(const std::string& key, int objectId) {
        return (objectId == 0 ? "map field \"" : "field \"") + key + "\"";
    }

    // The field if present with the right kind; a missing required field or
    // a wrong kind is an error. Integers count as numbers.
    const json* Field(const json& owner, const std::string& key, int objectId, json::value_t kind,
                      bool required) {
        const auto found = owner.find(key);
        if (found == owner.end()) {
            if (required) problems_.Error(objectId, Where(key, objectId) + " is missing");
            return nullptr;
        }
        // Integers are stored as signed or unsigned kinds, apart from floating-point ones.
        // Comparing the stored kind directly would refuse 32 where a number is wanted, so the two
        // numeric cases use the broader tests.
        const bool matches = kind == json::value_t::number_float     ? found->is_number()
                             : kind == json::value_t::number_integer ? found->is_number_integer()
                                                                     : found->type() == kind;
        if (!matches) {
            const char* expected = kind == json::value_t::number_float     ? "a number"
                                   : kind == json::value_t::number_integer ? "an integer"
                                   : kind == json::value_t::string         ? "a string"
                                   : kind == json::value_t::boolean        ? "a boolean"
                                   : kind == json::value_t::array          ? "an array"
                                                                           : "an object";
            problems_.Error(objectId, Where(key, objectId) + " must be " + expected + ", not " +
                                          JsonKindName(*found));
            return nullptr;
        }
        // The pointer leads into the parsed tree and is valid only as long as that tree.
        return &*found;
    }

    // Gives 0 for a missing or bad field, each with an error recorded. The range test runs before
    // the value is read, so the later conversion to int cannot overflow.
    int PositiveInt(const json& owner, const std::string& key, int objectId) {
        const json* value = Field(owner, key, objectId, json::value_t::number_integer, true);
        if (!value) return 0;
        if (!FitsInt(*value) || value->get<std::int64_t>() <= 0) {
            problems_.Error(objectId, Where(key, objectId) + " must be a positive integer");
            return 0;
        }
        return value->get<int>();
    }

    // An absent optional field and one of the wrong kind both give the fallback, but the wrong
    // kind also records an error. Text and Flag below work the same way.
    double Number(const json& owner, const std::string& key, int objectId, bool required,
                  double fallback = 0) {
        const json* value = Field(owner, key, objectId, json::value_t::number_float, required);
        return value ? value->get<double>() : fallback;
    }

    std::string Text(const json& owner, const std::string& key, int objectId) {
        const json* value = Field(owner, key, objectId, json::value_t::string, false);
        return value ? value->get<std::string>() : std::string();
    }

    bool Flag(const json& owner, const std::string& key, int objectId, bool fallback) {
        const json* value = Field(owner, key, objectId, json::value_t::boolean, false);
        return value ? value->get<bool>() : fallback;
    }

    // Walks the layers in file order and calls itself for groups. Objects from all depths end up
    // in the one flat list of the map, keeping the name of their own layer but not those of the
    // groups around it.
    void ReadLayers(const json& layers, bool visible, TiledMap& map) {
        for (const json& layer : layers) {
            if (!layer.is_object()) {
                problems_.Error(0, "a layer must be a JSON object");
                continue;
            }
            const std::string type = Text(layer, "type", 0);
            const std::string name = Text(layer, "name", 0);
            // Visibility is handed down: a layer marked visible inside a hidden group still counts
            // as hidden.
            const bool layerVisible = visible && Flag(layer, "visible", 0, true);
            if (type == "objectgroup") {
                if (const json* objects = Field(layer, "objects", 0, json::value_t::array, true))
                    for (const json& object : *objects) ReadObject(object, name, layerVisible, map);
            } else if (type == "group") {
                if (const json* children = Field(layer, "layers", 0, json::value_t::array, true))
                    ReadLayers(*children, layerVisible, map);
            } else if (type != "tilelayer" && type != "imagelayer") {
                // Tile and image layers are accepted but add nothing, since only objects are
                // collected. A layer without a type also arrives here, with an empty type name.
                problems_.Error(0, "layer \"" + name + "\" has the unknown type \"" + type + "\"");
            }
        }
    }

    // Reads one object and adds it to the map. After the id is accepted, problems are recorded
    // without stopping, so a single pass can report a bad position, size and rotation of the same
    // object.
    void ReadObject(const json& source, const std::string& layer, bool layerVisible,
                    TiledMap& map) {
        if (!source.is_object()) {
            problems_.Error(0, "an object of layer \"" + layer + "\" must be a JSON object");
            return;
        }
        TiledObject object;
        object.layer = layer;
        object.layerVisible = layerVisible;
        // The id comes first because later problems of the object are reported under it; without a
        // usable one the object is dropped.
        const json* id = Field(source, "id", 0, json::value_t::number_integer, true);
        if (!id) {
            // Field has already reported the id as a map field; this second message tells which
            // layer to look in.
            problems_.Error(0, "an object of layer \"" + layer + "\" has no valid id");
            return;
        }
        if (!FitsInt(*id) || id->get<std::int64_t>() <= 0) {
            problems_.Error(
                0, "an object of layer \"" + layer + "\" has an id that is not a positive integer");
            return;
        }
        object.id = id->get<int>();
        // The set spans the whole map, so two objects with the same id in different layers are
        // caught as well.
        if (!ids_.insert(object.id).second)
            problems_.Error(object.id, "the id is used by another object too");
        if (source.contains("template"))
            problems_.Error(object.id,
                            "object templates are not supported (detach it from its template)");

        object.name = Text(source, "name", object.id);
        // Tiled 1.9 writes "class"; older and newer versions write "type".
        object.className = Text(source, "class", object.id);
        // An empty class is treated like a missing one, so the type still gets its turn.
        if (object.className.empty()) object.className = Text(source, "type", object.id);
        // Only the position is required; size and rotation become 0 when left out, as for a plain
        // point.
        object.x = Number(source, "x", object.id, true);
        object.y = Number(source, "y", object.id, true);
        object.width = Number(source, "width", object.id, false);
        object.height = Number(source, "height", object.id, false);
        object.rotation = Number(source, "rotation", object.id, false);
        object.visible = Flag(source, "visible", object.id, true);
        if (object.width < 0 || object.height < 0)
            problems_.Error(object.id, "width and height must not be negative");
        // The sizes go in without abs because negative ones have their own error above. Exactly
        // 1000000 is still accepted.
        if (std::max({std::abs(object.x), std::abs(object.y), object.width, object.height}) >
            kMaxCoordinate)
            problems_.Error(object.id, "coordinates beyond a million pixels are out of range");
        // Tiled keeps rotations within a turn either way; beyond, the
        // conversion to radians loses the angle.
        if (std::abs(object.rotation) > 360)
            problems_.Error(object.id, "rotation must be between -360 and 360 degrees");
        ReadShape(source, object);
        object.properties = Properties(source, object.id);
        map.objects.push_back(std::move(object));
    }

    // The first mark that matches decides, so an object with both a gid and a polyline is a tile
    // object. A point or ellipse flag set to false counts as absent. With none of the marks, the
    // shape keeps the value the object was created with.
    void ReadShape(const json& source, TiledObject& object) {
        if (Flag(source, "point", object.id, false)) {
            object.shape = TiledShape::Point;
        } else if (Flag(source, "ellipse", object.id, false)) {
            object.shape = TiledShape::Ellipse;
        } else if (source.contains("gid")) {
            object.shape = TiledShape::Tile;
        } else if (const json* line =
                       Field(source, "polyline", object.id, json::value_t::array, false)) {
            object.shape = TiledShape::Polyline;
            object.points = Points(*line, object.id);
        } else if (const json* polygon =
                       Field(source, "polygon", object.id, json::value_t::array, false)) {
            object.shape = TiledShape::Polygon;
            object.points = Points(*polygon, object.id);
        }
    }

    // Reads the corner list of a polyline or polygon. In Tiled these points are offsets from the
    // object's own x and y, so they are not map positions by themselves.
    std::vector<TiledPoint> Points(const json& list, int objectId) {
        std::vector<TiledPoint> points;
        for (const json& point : list) {
            if (!point.is_object()) {
                problems_.Error(objectId, "a polyline or polygon point must be {\"x\", \"y\"}");
                continue;
            }
            const TiledPoint read{Number(point, "x", objectId, true),
                                  Number(point, "y", objectId, true)};
            if (std::max(std::abs(read.x), std::abs(read.y)) > kMaxCoordinate)
                problems_.Error(objectId, "coordinates beyond a million pixels are out of range");
            points.push_back(read);
        }
        // A list whose entries were all malformed ends up empty too and gets this error on top of
        // theirs.
        if (points.empty()) problems_.Error(objectId, "a polyline or polygon has no points");
        return points;
    }

    // Reads the custom properties of the map (id 0) or of an object. Having none is normal and
    // gives an empty list; entries that cannot be read are reported and left out.
    std::vector<TiledProperty> Properties(const json& owner, int objectId) {
        std::vector<TiledProperty> properties;
        const json* list = Field(owner, "properties", objectId, json::value_t::array, false);
        if (!list) return properties;
        std::set<std::string> names;
        for (const json& entry : *list) {
            if (!entry.is_object()) {
                problems_.Error(objectId, "a custom property must be a JSON object");
                continue;
            }
            const json* name = Field(entry, "name", objectId, json::value_t::string, true);
            if (!name) continue;
            TiledProperty property;
            property.name = name->get<std::string>();
            // The name is taken before the value is checked, so a second entry is refused even if
            // the first one turns out to be unreadable.
            if (!names.insert(property.name).second) {
                problems_.Error(objectId, "property \"" + property.name + "\" is set twice");
                continue;
            }
            if (ReadProperty(entry, objectId, property)) properties.push_back(std::move(property));
        }
        return properties;
    }

    // Fills in the type and value of a property whose name is already set. Returns false, with the
    // error recorded, when the type is unknown or the value is missing or does not fit it.
    bool ReadProperty(const json& entry, int objectId, TiledProperty& property) {
        const std::string label = "property \"" + property.name + "\"";
        // Tiled always writes the type; a hand-written string may leave it out.
        const std::string typeName = entry.contains("type") && entry["type"].is_string()
                                         ? entry["type"].get<std::string>()
                                         : "string";
        bool known = false;
        for (const auto& [type, name] : kPropertyTypes)
            if (typeName == name) property.type = type, known = true;
        // Without a known type there is no rule to check the value against, so reading stops here.
        if (!known) {
            problems_.Error(objectId, label + " has the unknown type \"" + typeName + "\"");
            return false;
        }
        // Tiled stores the name of a custom enum or class here; for plain properties it stays
        // empty.
        property.propertyType = Text(entry, "propertytype", objectId);
        const auto value = entry.find("value");
        if (value == entry.end()) {
            problems_.Error(objectId, label + " has no value");
            return false;
        }
        bool matches = false;
        switch (property.type) {
            case TiledPropertyType::String:
            case TiledPropertyType::Color:
            case TiledPropertyType::File:
                matches = value->is_string();
                break;
            case TiledPropertyType::Int:
                // 5 passes and 5.0 does not, while the float case below takes both.
                matches = FitsInt(*value);
                break;
            case TiledPropertyType::Float:
                matches = value->is_number();
                break;
            case TiledPropertyType::Bool:
                matches = value->is_boolean();
                break;
            case TiledPropertyType::Object:
                // 0 is allowed, unlike for an object's own id: Tiled writes it for a reference to
                // no object. Whether another id exists in the map is not checked here.
                matches = FitsInt(*value) && value->get<std::int64_t>() >= 0;
                break;
            case TiledPropertyType::Class:
                // Only the outer object is checked; the members of a class value are passed on as
                // raw JSON.
                matches = value->is_object();
                break;
        }
        if (!matches) {
            problems_.Error(objectId, label + " of type " + typeName + " has " +
                                          JsonKindName(*value) + " value");
            return false;
        }
        // A copy, because the tree that value points into ends with the parse while the property
        // lives on in the map.
        property.value = *value;
        return true;
    }

    BoardProblems problems_;
    // Ids met so far in any layer, kept for finding duplicates.
    std::set<int> ids_;
};

}  // namespace

// Gives the name a type has in map files, or "?" for a value without a row in the table.
const char* TiledPropertyTypeName(TiledPropertyType type) {
    for (const auto& [known, name] : kPropertyTypes)
        if (known == type) return name;
    return "?";
}

// Gives a readable shape name for messages; the return after the switch covers values outside the
// enumeration.
const char* TiledShapeName(TiledShape shape) {
    switch (shape) {
        case TiledShape::Rectangle:
            return "rectangle";
        case TiledShape::Ellipse:
            return "ellipse";
        case TiledShape::Point:
            return "point";
        case TiledShape::Polyline:
            return "polyline";
        case TiledShape::Polygon:
            return "polygon";
        case TiledShape::Tile:
            return "tile object";
    }
    return "?";
}

// Returns null when the object has no such property. The Reader refuses repeated names, so the
// first match is the only one in a map it gave out. The pointer becomes invalid if the property
// list is changed.
const TiledProperty* TiledObject::FindProperty(std::string_view propertyName) const {
    for (const TiledProperty& p : properties)
        if (p.name == propertyName) return &p;
    return nullptr;
}

// Returns null for an unknown id. Maps from the Reader hold each id once, as a duplicate keeps the
// map from being given out.
const TiledObject* TiledMap::FindObject(int id) const {
    for (const TiledObject& o : objects)
        if (o.id == id) return &o;
    return nullptr;
}

// Chooses the format, brings the text to a JSON tree and has it read. The file name serves both
// for recognising TMX and for the error messages; the file itself is not opened here.
TiledMapResult TiledMapReader::Parse(std::string_view text, const std::string& file) {
    Reader reader(file);
    json root;
    const auto start = text.find_first_not_of(" \t\r\n");
    // Either the name or the first visible character is enough, so TMX text under another file
    // name is still recognised. Text that is empty or all blanks gives npos, which must be ruled
    // out before indexing; without a TMX name it goes on to the JSON parser.
    if (TmxMap::IsTmxPath(file) || (start != std::string_view::npos && text[start] == '<')) {
        std::string error;
        std::optional<json> converted = TmxMap::ToJson(text, error);
        if (!converted) return reader.Fail(error);
        return reader.Read(*converted);
    }
    try {
        root = BoundedJson::Parse(text);
    } catch (const BoundedJson::TooDeep& error) {
        return reader.Fail("not a board: " + std::string(error.what()));
    } catch (const json::exception& error) {
        // Keep the parser's position and reason, drop its internal prefix.
        std::string what = error.what();
        if (const auto at = what.find("] "); at != std::string::npos) what.erase(0, at + 2);
        return reader.Fail("not a JSON file (" + what + ")");
    }
    return reader.Read(root);
}

// Reads a whole file and parses it; a file that cannot be read comes back as an error in the
// result, like a bad map does.
TiledMapResult TiledMapReader::Load(const std::filesystem::path& path) {
    const std::string file = path.string();
    std::error_code error;
    // This overload reports a missing file through the error code instead of throwing.
    const auto size = std::filesystem::file_size(path, error);
    if (error) return Reader(file).Fail("cannot be read (" + error.message() + ")");
    // Tested before the file is opened, so an oversized one is not pulled into memory; a file of
    // exactly the limit is still read.
    if (size > kMaxFileBytes) return Reader(file).Fail("is too large to be a board");
    // Binary mode hands over the bytes as stored, without line-end translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return Reader(file).Fail("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file);
}

}  // namespace taptail
