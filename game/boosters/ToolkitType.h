#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace taptail {

// The nine toolkits; the value also indexes ToolkitSetting's templates.
enum class ToolkitType : std::int32_t {
    TOOLKIT_REVERSE_FOOD = 0,
    TOOLKIT_SHIELD = 1,
    TOOLKIT_MONSTER_HUNTER = 2,
    TOOLKIT_TIME_FREEZE = 3,
    TOOLKIT_TIME_SLOW = 4,
    TOOLKIT_SURVIVAL = 5,
    TOOLKIT_STAR_EATER = 6,
    TOOLKIT_IMMORTAL_SNAKE = 7,
    TOOLKIT_STAR_FRAGMENT_EATER = 8,
};

inline constexpr int kToolkitTypeCount = 9;

// The member name ("TOOLKIT_SHIELD"): analytics label, button name, board value.
std::string NameOf(ToolkitType type);
// The title the player sees ("Shield").
std::string DisplayNameOf(ToolkitType type);
// The label of the purchase report ("Helmet" for the shield).
std::string AnalyticsLabelOf(ToolkitType type);
// The type with that member name, if any.
std::optional<ToolkitType> ParseToolkitType(const std::string& name);
// Every type in value order.
const std::array<ToolkitType, kToolkitTypeCount>& AllToolkitTypes();

struct BoosterTypeHelper {
    BoosterTypeHelper() = delete;
    // Every toolkit acts at once except Monster Hunter, which plays out over 1.5 s.
    static bool IsInstant(ToolkitType type) { return type != ToolkitType::TOOLKIT_MONSTER_HUNTER; }
};

}  // namespace taptail
