/*
 * Rebuilds a TMX document as the JSON of a .tmj map, without judging most of its values. ToJson
 * parses the XML, checks the root element, copies the map's attributes and properties, and lets
 * Layers walk the tree recursively, with Object and Properties filling in the details. Text that
 * is no number where one is expected is passed on as text, so the later reader can refuse it. The
 * two recursions, over groups and over class properties, are bounded; going too deep throws
 * TooDeep, which ToJson turns into its error message.
 */
#include "game/board/TmxMap.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "game/util/BoundedJson.h"

namespace taptail {
namespace {

using nlohmann::json;

// Each group is two levels of the JSON it becomes (the layer and its list).
constexpr int kMaxGroupDepth = BoundedJson::kMaxDepth / 2 - 4;
// Class properties hold their members, which may be classes again.
constexpr int kMaxClassDepth = kMaxGroupDepth;

// Groups and class values are read by recursion, so a file of nested
// elements would otherwise overflow the stack; the message says which.
class TooDeep : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An attribute's text as the JSON value Tiled would write: an integer, a
// number, or else the text itself (which the reader then refuses where a
// number belongs).
json NumberOrText(const char* text) {
    // The integer reading comes first, so "12" stays the integer 12. "12.5" stops it at the point
    // and becomes the number 12.5, while "12px" fails both readings and is returned as text. For
    // an empty string both conversions also end on the terminator, so without the empty checks it
    // would turn into 0.
    const std::string value = text;
    char* end = nullptr;
    const long long integer = std::strtoll(value.c_str(), &end, 10);
    if (!value.empty() && end && *end == '\0') return integer;
    const double number = std::strtod(value.c_str(), &end);
    if (!value.empty() && end && *end == '\0') return number;
    return value;
}

// A missing attribute adds no key, which keeps "not given" distinct from 0. The value is stored
// under the attribute's own name unless key gives another.
void CopyNumber(const pugi::xml_node& from, const char* attribute, json& to,
                const char* key = nullptr) {
    if (const pugi::xml_attribute a = from.attribute(attribute))
        to[key ? key : attribute] = NumberOrText(a.value());
}

void CopyText(const pugi::xml_node& from, const char* attribute, json& to) {
    if (const pugi::xml_attribute a = from.attribute(attribute)) to[attribute] = a.value();
}

// TMX writes visible="0" for hidden layers and objects and leaves it out
// otherwise.
void CopyVisible(const pugi::xml_node& from, json& to) {
    // Any text other than "0" counts as visible; without the attribute no key is written.
    if (const pugi::xml_attribute a = from.attribute("visible"))
        to["visible"] = std::string(a.value()) != "0";
}

// A class value becomes an object built by recursion, with depth counting the classes around it;
// other types are read from a single text.
json PropertyValue(const pugi::xml_node& property, const std::string& type, int depth = 0) {
    if (type == "class") {
        // The outermost class has depth 0, so exactly kMaxClassDepth nested levels pass.
        if (depth >= kMaxClassDepth)
            throw TooDeep("class properties nest more than " + std::to_string(kMaxClassDepth) +
                          " deep");
        // The members set on this object, by name, as Tiled's JSON holds them.
        json members = json::object();
        // A class without a properties element runs the loop zero times and gives an empty object.
        for (const pugi::xml_node& member : property.child("properties").children("property")) {
            const std::string memberType =
                member.attribute("type") ? member.attribute("type").value() : "string";
            // Members are keyed by name, so a repeated name keeps the last value, whereas the list
            // made by Properties keeps both entries.
            members[member.attribute("name").value()] =
                PropertyValue(member, memberType, depth + 1);
        }
        return members;
    }
    const pugi::xml_attribute attribute = property.attribute("value");
    // Multi-line strings are written as the element's text.
    const std::string text = attribute ? attribute.value() : property.text().get();
    if (type == "int" || type == "object" || type == "float") return NumberOrText(text.c_str());
    // Only the exact words become booleans; "1", for example, stays the text "1".
    if (type == "bool") {
        if (text == "true") return true;
        if (text == "false") return false;
        return text;
    }
    return text;
}

// Null means the owner has no properties element, and CopyProperties then writes no key. An
// element that is present but empty gives an empty array instead.
json Properties(const pugi::xml_node& owner) {
    const pugi::xml_node list = owner.child("properties");
    if (!list) return nullptr;
    json properties = json::array();
    for (const pugi::xml_node& property : list.children("property")) {
        json entry = json::object();
        CopyText(property, "name", entry);
        // TMX leaves the type out for strings, so it is filled in here and the entry has a type
        // either way.
        const std::string type =
            property.attribute("type") ? property.attribute("type").value() : "string";
        entry["type"] = type;
        CopyText(property, "propertytype", entry);
        entry["value"] = PropertyValue(property, type);
        properties.push_back(std::move(entry));
    }
    return properties;
}

void CopyProperties(const pugi::xml_node& owner, json& to) {
    if (json properties = Properties(owner); !properties.is_null())
        to["properties"] = std::move(properties);
}

// Splits at white space, then at the first comma: "0,0 32,-16" gives the points (0, 0) and (32,
// -16). Empty text gives an empty list.
json Points(const char* text) {
    json points = json::array();
    std::istringstream pairs(text);
    for (std::string pair; pairs >> pair;) {
        const auto comma = pair.find(',');
        json point = json::object();
        // Without a comma the whole piece is x and y becomes null, so "5" is not mistaken for a
        // point with y 0.
        point["x"] = NumberOrText(pair.substr(0, comma).c_str());
        point["y"] = comma == std::string::npos ? json(nullptr)
                                                : NumberOrText(pair.substr(comma + 1).c_str());
        points.push_back(std::move(point));
    }
    return points;
}

json Object(const pugi::xml_node& node) {
    json object = json::object();
    CopyNumber(node, "id", object);
    CopyText(node, "name", object);
    // Tiled 1.9 writes "class", the other versions "type".
    CopyText(node, "type", object);
    CopyText(node, "class", object);
    // Unlike width, height and rotation, which stay absent when not given, x and y are written as
    // 0.
    object["x"] = node.attribute("x") ? NumberOrText(node.attribute("x").value()) : json(0);
    object["y"] = node.attribute("y") ? NumberOrText(node.attribute("y").value()) : json(0);
    CopyNumber(node, "width", object);
    CopyNumber(node, "height", object);
    CopyNumber(node, "rotation", object);
    CopyNumber(node, "gid", object);
    CopyVisible(node, object);
    CopyText(node, "template", object);
    // The shape is marked by a child element in TMX but by a key in JSON. An object with none of
    // these four gets no shape key.
    if (node.child("point")) object["point"] = true;
    if (node.child("ellipse")) object["ellipse"] = true;
    if (const pugi::xml_node line = node.child("polyline"))
        object["polyline"] = Points(line.attribute("points").value());
    if (const pugi::xml_node polygon = node.child("polygon"))
        object["polygon"] = Points(polygon.attribute("points").value());
    CopyProperties(node, object);
    return object;
}

void Layers(const pugi::xml_node& parent, int depth, json& layers) {
    // The map's own layers are at depth 0, so kMaxGroupDepth groups inside one another still pass.
    if (depth > kMaxGroupDepth)
        throw TooDeep("group layers nest more than " + std::to_string(kMaxGroupDepth) + " deep");
    for (const pugi::xml_node& node : parent.children()) {
        const std::string tag = node.name();
        json layer = json::object();
        if (tag == "objectgroup") {
            layer["type"] = "objectgroup";
            json objects = json::array();
            for (const pugi::xml_node& object : node.children("object"))
                objects.push_back(Object(object));
            layer["objects"] = std::move(objects);
        } else if (tag == "group") {
            layer["type"] = "group";
            json children = json::array();
            // The group's layers go into a list of their own, which keeps the nesting and the file
            // order.
            Layers(node, depth + 1, children);
            layer["layers"] = std::move(children);
        } else if (tag == "layer") {
            layer["type"] = "tilelayer";
        } else if (tag == "imagelayer") {
            layer["type"] = "imagelayer";
        } else {
            continue;  // properties, tilesets, editor settings
        }
        // Common to the four kinds kept above, so tile and image layers carry their name,
        // visibility and properties as well.
        CopyNumber(node, "id", layer);
        CopyText(node, "name", layer);
        CopyVisible(node, layer);
        CopyProperties(node, layer);
        layers.push_back(std::move(layer));
    }
}

}  // namespace

bool TmxMap::IsTmxPath(const std::string& path) {
    // The length check has to come first: for a shorter path the unsigned subtraction would wrap
    // round. The comparison is case-sensitive, so "a.TMX" does not match.
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".tmx") == 0;
}

std::optional<json> TmxMap::ToJson(std::string_view text, std::string& error) {
    pugi::xml_document document;
    // Takes the length explicitly, so text needs no terminator.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = "not an XML file (" + std::string(parsed.description()) + " at byte " +
                std::to_string(parsed.offset) + ")";
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != "map") {
        error = "not a Tiled map (expected a <map> element)";
        return std::nullopt;
    }
    json map = json::object();
    map["type"] = "map";
    CopyText(root, "orientation", map);
    for (const char* key : {"width", "height", "tilewidth", "tileheight"})
        CopyNumber(root, key, map);
    if (const pugi::xml_attribute infinite = root.attribute("infinite"))
        map["infinite"] = std::string(infinite.value()) == "1";
    json layers = json::array();
    // Covers the properties as well as the layers, since nested class values can throw TooDeep
    // from either call. The partly filled map is then dropped.
    try {
        CopyProperties(root, map);
        Layers(root, 0, layers);
    } catch (const TooDeep& tooDeep) {
        error = tooDeep.what();
        return std::nullopt;
    }
    map["layers"] = std::move(layers);
    return map;
}

}  // namespace taptail
