/*
 * Maps toolkit types to their names and back. The three name functions share one table through
 * NamesOf, which answers null for a value outside the enum, and each function then picks its own
 * fallback. AllToolkitTypes supplies the list that ParseToolkitType searches.
 */
#include "game/boosters/ToolkitType.h"

namespace taptail {
namespace {

// The rows of kNames are picked by enum value, so a new toolkit needs its row at the same
// position.
struct TypeNames {
    const char* member;
    const char* display;
    const char* analytics;
};

constexpr std::array<TypeNames, kToolkitTypeCount> kNames = {{
    {"TOOLKIT_REVERSE_FOOD", "Reverse Elixir", "Reverse Elixir"},
    {"TOOLKIT_SHIELD", "Shield", "Helmet"},
    {"TOOLKIT_MONSTER_HUNTER", "Monster Hunter", "Monster Hunter"},
    {"TOOLKIT_TIME_FREEZE", "Time Freeze", "Time freeze"},
    {"TOOLKIT_TIME_SLOW", "Time Slow", "Time slow"},
    {"TOOLKIT_SURVIVAL", "Survival", "Survival"},
    {"TOOLKIT_STAR_EATER", "Star Eater", "Star Eater"},
    {"TOOLKIT_IMMORTAL_SNAKE", "Immortal Snake", "Immortal"},
    {"TOOLKIT_STAR_FRAGMENT_EATER", "Star Fragment Eater", "Star Fragment Eater"},
}};

const TypeNames* NamesOf(ToolkitType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? &kNames[index] : nullptr;
}

}  // namespace

// An unknown value comes back as its number, 12 as "12", which ParseToolkitType does not accept.
std::string NameOf(ToolkitType type) {
    const TypeNames* names = NamesOf(type);
    return names ? names->member : std::to_string(static_cast<int>(type));
}

std::string DisplayNameOf(ToolkitType type) {
    const TypeNames* names = NamesOf(type);
    return names ? names->display : "";
}

std::string AnalyticsLabelOf(ToolkitType type) {
    const TypeNames* names = NamesOf(type);
    return names ? names->analytics : "";
}

// Matches the member name exactly, case included: "TOOLKIT_SHIELD" is found, the display name
// "Shield" is not.
std::optional<ToolkitType> ParseToolkitType(const std::string& name) {
    for (ToolkitType type : AllToolkitTypes())
        if (name == NameOf(type)) return type;
    return std::nullopt;
}

const std::array<ToolkitType, kToolkitTypeCount>& AllToolkitTypes() {
    // Built once on first use, so the returned reference stays valid. Casting the counter relies
    // on the enum running from 0 without gaps.
    static const std::array<ToolkitType, kToolkitTypeCount> kTypes = [] {
        std::array<ToolkitType, kToolkitTypeCount> types{};
        for (int i = 0; i < kToolkitTypeCount; ++i) types[i] = static_cast<ToolkitType>(i);
        return types;
    }();
    return kTypes;
}

}  // namespace taptail
