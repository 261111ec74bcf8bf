#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "game/board/BoardProblem.h"
#include "game/board/TiledMap.h"

namespace taptail {

enum class PropertyKind { String, Int, Float, Bool, Enum, Object };

// One custom property a board class or the map takes.
struct PropertySpec {
    using Value = std::variant<std::string, long long, double, bool>;

    std::string name;
    PropertyKind kind = PropertyKind::String;
    // Required properties have no default; the others fall back to it. An
    // enum's default is the index of an allowed name; an object's is 0 (none).
    bool required = false;
    Value defaultValue = std::string();
    // Enum: the allowed names; the value is the name's index. Tiled's enum
    // properties may store either the name or the index.
    std::vector<std::string> allowed;
    // Int and float: the accepted range, inclusive.
    double minimum = -1e9;
    double maximum = 1e9;
    // Object: the class the referenced object must have (empty: any).
    std::string targetClass;
    // One line for the documentation and for validate's hints.
    std::string description;

    static PropertySpec Enum(std::string name, std::vector<std::string> allowed, bool required,
                             long long defaultIndex, std::string description);
    static PropertySpec Flag(std::string name, bool defaultValue, std::string description);
    static PropertySpec Integer(std::string name, long long defaultValue, double minimum,
                                double maximum, std::string description);
    static PropertySpec Real(std::string name, double defaultValue, double minimum, double maximum,
                             std::string description);
    static PropertySpec Text(std::string name, std::string defaultValue, std::string description);
    static PropertySpec Reference(std::string name, std::string targetClass, bool required,
                                  std::string description);

    // How the type reads in messages and docs: "enum (Left, Right)", "bool"...
    std::string TypeText() const;
};

// The checked values of one object or of the map: every property of the
// schema, from the file or its default. Reading a name the schema does not
// have, or with the wrong kind, is a programming error and gives the kind's
// zero.
class BoardValues {
  public:
    void Set(const std::string& name, PropertySpec::Value value);

    const std::string& String(const std::string& name) const;
    long long Int(const std::string& name) const;
    double Float(const std::string& name) const;
    bool Bool(const std::string& name) const;
    // The index of the allowed name.
    int Enum(const std::string& name) const { return static_cast<int>(Int(name)); }
    // The referenced object's id, 0 for none.
    int Object(const std::string& name) const { return static_cast<int>(Int(name)); }

  private:
    std::map<std::string, PropertySpec::Value> values_;
};

// Checks properties against a schema: unknown names, missing required
// ones, wrong types, values outside the allowed set or range. Problems go
// to `problems` under the object id (0 for the map); the values hold the
// defaults where the file's value was refused.
BoardValues CheckProperties(const std::vector<TiledProperty>& properties,
                            const std::vector<PropertySpec>& schema, int objectId,
                            BoardProblems& problems);

}  // namespace taptail
