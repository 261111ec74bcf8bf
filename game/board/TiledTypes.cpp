/*
 * Builds two JSON documents from the element registry: an array of object types, one per class
 * with its properties and defaults, and a project whose property types are the enums those
 * properties use. Both take enum names from EnumName, which is what ties an enum property in the
 * first document to its type in the second. No state is kept between calls.
 */
#include "game/board/TiledTypes.h"

#include <cctype>
#include <map>

namespace taptail {
namespace {

using nlohmann::json;

// toupper needs a value in the unsigned char range, so the inner cast keeps a negative char from
// being undefined behaviour. "type" becomes "Type"; empty text comes back as it is.
std::string Capitalised(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// The default must hold the alternative that its kind reads below, since std::get throws on a
// mismatch.
json Property(const std::string& className, const PropertySpec& declared) {
    json property = {{"name", declared.name}};
    switch (declared.kind) {
        case PropertyKind::String:
            property["type"] = "string";
            property["value"] = std::get<std::string>(declared.defaultValue);
            break;
        case PropertyKind::Int:
            property["type"] = "int";
            property["value"] = std::get<long long>(declared.defaultValue);
            break;
        case PropertyKind::Float:
            property["type"] = "float";
            property["value"] = std::get<double>(declared.defaultValue);
            break;
        case PropertyKind::Bool:
            property["type"] = "bool";
            property["value"] = std::get<bool>(declared.defaultValue);
            break;
        case PropertyKind::Enum:
            property["type"] = "string";
            property["propertytype"] = TiledTypes::EnumName(className, declared);
            // An enum's default is an index into its allowed names, but the name itself is
            // written: index 1 of {"up", "down"} gives "down". An index past the end makes at()
            // throw.
            property["value"] = declared.allowed.at(std::get<long long>(declared.defaultValue));
            break;
        case PropertyKind::Object:
            property["type"] = "object";
            // The declared default is not consulted for this kind.
            property["value"] = 0;
            break;
    }
    return property;
}

}  // namespace

std::string TiledTypes::EnumName(const std::string& className, const PropertySpec& property) {
    return property.name == "direction" ? "Direction" : className + Capitalised(property.name);
}

json TiledTypes::ObjectTypes(const BoardElementRegistry& registry) {
    json types = json::array();
    for (const ElementClass& elementClass : registry.classes()) {
        json properties = json::array();
        for (const PropertySpec& declared : elementClass.properties)
            properties.push_back(Property(elementClass.name, declared));
        types.push_back(
            {{"name", elementClass.name}, {"color", "#ffa0a0a4"}, {"properties", properties}});
    }
    return types;
}

json TiledTypes::Project(const BoardElementRegistry& registry) {
    // One type per name; a name's values are the first class's that uses it.
    std::map<std::string, std::vector<std::string>> enums;
    // emplace leaves a key that is already there untouched, so registry order decides which class
    // supplies the values of a shared name such as "Direction".
    for (const ElementClass& elementClass : registry.classes())
        for (const PropertySpec& declared : elementClass.properties)
            if (declared.kind == PropertyKind::Enum)
                enums.emplace(EnumName(elementClass.name, declared), declared.allowed);
    json types = json::array();
    // Ids count from 1 in the map's sorted order, so a new name renumbers those after it: with
    // "Direction" and "RockType" at 1 and 2, adding "GateKind" moves "RockType" to 3.
    int id = 1;
    for (const auto& [name, values] : enums)
        types.push_back({{"id", id++},
                         {"name", name},
                         {"type", "enum"},
                         {"storageType", "string"},
                         {"values", values},
                         {"valuesAsFlags", false}});
    return {{"automappingRulesFile", ""},          {"commands", json::array()},
            {"extensionsPath", "extensions"},      {"folders", {"."}},
            {"objectTypesFile", kObjectTypesFile}, {"propertyTypes", types}};
}

}  // namespace taptail
