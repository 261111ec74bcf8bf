/*
 * Checks a list of Tiled properties against a schema and returns typed values that are read by
 * name. A schema is a vector of PropertySpec made with factories such as Integer or Enum.
 * CheckProperties stores the defaults first, then runs the file's properties through Check and
 * overwrites a default when the value is accepted; what is refused, unknown or missing becomes a
 * blocking error. The variant alternative a value is stored as decides which BoardValues getter
 * can read it, so the factories, Check and the getters must agree on it.
 */
#include "game/board/BoardProperties.h"

#include <cmath>
#include <set>
#include <sstream>

namespace taptail {
namespace {

// The stream's default of six significant digits keeps messages short: 0.5 reads "0.5" and 1e9
// reads "1e+09".
std::string NumberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string AllowedText(const std::vector<std::string>& allowed) {
    std::string text;
    for (const std::string& name : allowed) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The value of one property of the file, or a reason it is refused.
struct Checked {
    // Meaningful only while refusal is empty; an empty refusal is what marks the value as
    // accepted.
    PropertySpec::Value value;
    std::string refusal;
};

// Accepts a name or its index and stores the index either way. With a, b and c allowed, the string
// "b" and the int 1 both give 1, while "B" and 3 are refused.
Checked CheckEnum(const PropertySpec& declared, const TiledProperty& property) {
    const std::string expected = "one of " + AllowedText(declared.allowed);
    if (property.type == TiledPropertyType::String) {
        const std::string name = property.value.get<std::string>();
        for (std::size_t i = 0; i < declared.allowed.size(); ++i)
            if (declared.allowed[i] == name) return {static_cast<long long>(i), {}};
        return {{}, Quoted(name) + " is not " + expected};
    }
    if (property.type == TiledPropertyType::Int) {
        const long long index = property.value.get<long long>();
        if (index >= 0 && index < static_cast<long long>(declared.allowed.size()))
            return {index, {}};
        return {{}, std::to_string(index) + " is not the index of " + expected};
    }
    return {{}, "must be a string naming " + expected};
}

// The range is compared as double, but stored is what goes into the result, so an int stays an
// int. Both ends are allowed: for 1 to 16, 16 passes and 17 is refused. NaN needs the isfinite
// test, since it compares false with either bound.
Checked CheckNumber(const PropertySpec& declared, double value, PropertySpec::Value stored) {
    if (!std::isfinite(value) || value < declared.minimum || value > declared.maximum)
        return {{},
                NumberText(value) + " is outside " + NumberText(declared.minimum) + " to " +
                    NumberText(declared.maximum)};
    return {stored, {}};
}

// Reads the value only after its Tiled type has matched. A case that breaks out has found the
// wrong type and ends at the shared message below the switch.
Checked Check(const PropertySpec& declared, const TiledProperty& property) {
    const std::string typeName = TiledPropertyTypeName(property.type);
    switch (declared.kind) {
        case PropertyKind::String:
            if (property.type == TiledPropertyType::String)
                return {property.value.get<std::string>(), {}};
            break;
        case PropertyKind::Bool:
            if (property.type == TiledPropertyType::Bool) return {property.value.get<bool>(), {}};
            break;
        case PropertyKind::Int:
            if (property.type == TiledPropertyType::Int) {
                const long long v = property.value.get<long long>();
                return CheckNumber(declared, static_cast<double>(v), v);
            }
            break;
        case PropertyKind::Float:
            // Tiled makes a property typed int when its first value is whole.
            if (property.type == TiledPropertyType::Float ||
                property.type == TiledPropertyType::Int) {
                // Read as double even when typed int, so a whole 2 is stored as 2.0 and the
                // property holds a double whichever way Tiled typed it.
                const double v = property.value.get<double>();
                return CheckNumber(declared, v, v);
            }
            break;
        // Returns directly because an enum takes two Tiled types and words its own refusals.
        case PropertyKind::Enum:
            return CheckEnum(declared, property);
        case PropertyKind::Object:
            if (property.type == TiledPropertyType::Object)
                return {property.value.get<long long>(), {}};
            break;
    }
    return {{}, "must be " + declared.TypeText() + ", not " + typeName};
}

}  // namespace

// The default is an index into allowed, not a name, and is stored unchecked, so the caller must
// keep it within the list.
PropertySpec PropertySpec::Enum(std::string name, std::vector<std::string> allowed, bool required,
                                long long defaultIndex, std::string description) {
    PropertySpec declared;
    declared.name = std::move(name);
    declared.kind = PropertyKind::Enum;
    declared.allowed = std::move(allowed);
    declared.required = required;
    declared.defaultValue = defaultIndex;
    declared.description = std::move(description);
    return declared;
}

PropertySpec PropertySpec::Flag(std::string name, bool defaultValue, std::string description) {
    PropertySpec declared;
    declared.name = std::move(name);
    declared.kind = PropertyKind::Bool;
    declared.defaultValue = defaultValue;
    declared.description = std::move(description);
    return declared;
}

PropertySpec PropertySpec::Integer(std::string name, long long defaultValue, double minimum,
                                   double maximum, std::string description) {
    PropertySpec declared;
    declared.name = std::move(name);
    declared.kind = PropertyKind::Int;
    declared.defaultValue = defaultValue;
    declared.minimum = minimum;
    declared.maximum = maximum;
    declared.description = std::move(description);
    return declared;
}

// Borrows Integer for the name, range and description. The kind and the default must both be
// replaced afterwards, or the property would be checked and stored as an int.
PropertySpec PropertySpec::Real(std::string name, double defaultValue, double minimum,
                                double maximum, std::string description) {
    PropertySpec declared = Integer(std::move(name), 0, minimum, maximum, std::move(description));
    declared.kind = PropertyKind::Float;
    declared.defaultValue = defaultValue;
    return declared;
}

PropertySpec PropertySpec::Text(std::string name, std::string defaultValue,
                                std::string description) {
    PropertySpec declared;
    declared.name = std::move(name);
    declared.kind = PropertyKind::String;
    declared.defaultValue = std::move(defaultValue);
    declared.description = std::move(description);
    return declared;
}

PropertySpec PropertySpec::Reference(std::string name, std::string targetClass, bool required,
                                     std::string description) {
    PropertySpec declared;
    declared.name = std::move(name);
    declared.kind = PropertyKind::Object;
    declared.targetClass = std::move(targetClass);
    declared.required = required;
    // Zero stands for no object, which the reference check of a board treats as unset.
    declared.defaultValue = 0LL;
    declared.description = std::move(description);
    return declared;
}

// Worded for the messages about a wrong type or a missing property, so an enum lists its names and
// a reference names the class it wants.
std::string PropertySpec::TypeText() const {
    switch (kind) {
        case PropertyKind::String:
            return "string";
        case PropertyKind::Int:
            return "int";
        case PropertyKind::Float:
            return "float";
        case PropertyKind::Bool:
            return "bool";
        case PropertyKind::Enum:
            return "string (" + AllowedText(allowed) + ")";
        case PropertyKind::Object:
            return targetClass.empty() ? "object" : "object (a " + targetClass + ")";
    }
    return "?";
}

// Replaces an earlier value of the same name, which is how a value from the file takes over from
// the default.
void BoardValues::Set(const std::string& name, PropertySpec::Value value) {
    values_[name] = std::move(value);
}

const std::string& BoardValues::String(const std::string& name) const {
    // Returned by reference, so the fallback has to outlive the call. An unknown name and a value
    // of another type both end here instead of throwing.
    static const std::string kNone;
    const auto found = values_.find(name);
    if (found == values_.end()) return kNone;
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : kNone;
}

// Also reads enum properties, whose value is the index into the allowed names. A stored double is
// not converted and gives 0.
long long BoardValues::Int(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return 0;
    const auto* v = std::get_if<long long>(&found->second);
    return v ? *v : 0;
}

double BoardValues::Float(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return 0;
    if (const auto* v = std::get_if<double>(&found->second)) return *v;
    // Lets a value stored as an integer be read as a number too.
    if (const auto* v = std::get_if<long long>(&found->second)) return static_cast<double>(*v);
    return 0;
}

bool BoardValues::Bool(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return false;
    const auto* v = std::get_if<bool>(&found->second);
    return v && *v;
}

// The result holds an entry for each name in the schema, whatever the file contains: a refused or
// missing property keeps its default, so callers can read on and collect further problems.
BoardValues CheckProperties(const std::vector<TiledProperty>& properties,
                            const std::vector<PropertySpec>& schema, int objectId,
                            BoardProblems& problems) {
    BoardValues values;
    for (const PropertySpec& declared : schema) values.Set(declared.name, declared.defaultValue);
    std::set<std::string> seen;
    for (const TiledProperty& property : properties) {
        const PropertySpec* declared = nullptr;
        for (const PropertySpec& candidate : schema)
            if (candidate.name == property.name) declared = &candidate;
        if (!declared) {
            std::string known;
            for (const PropertySpec& candidate : schema)
                known += (known.empty() ? "" : ", ") + candidate.name;
            problems.Error(objectId, "unknown property " + Quoted(property.name) +
                                         (known.empty() ? " (this class takes none)"
                                                        : " (known: " + known + ")"));
            continue;
        }
        // Noted before the value is checked, so a required property with a refused value is not
        // reported as missing as well.
        seen.insert(declared->name);
        Checked checked = Check(*declared, property);
        if (!checked.refusal.empty())
            problems.Error(objectId, "property " + Quoted(declared->name) + " " + checked.refusal);
        else
            values.Set(declared->name, std::move(checked.value));
    }
    // Needs the complete set of names seen, so it follows the loop over the file's properties.
    for (const PropertySpec& declared : schema)
        if (declared.required && !seen.count(declared.name))
            problems.Error(objectId, "required property " + Quoted(declared.name) + " (" +
                                         declared.TypeText() + ") is missing");
    return values;
}

}  // namespace taptail
