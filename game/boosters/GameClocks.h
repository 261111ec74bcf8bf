#pragma once

#include <string>

namespace engine {
class ClockRegistry;
}

namespace taptail {

// The board's three global clocks: "Root" governs the whole board, "Snake"
// and "Monster" follow it.
struct GameClocks {
    GameClocks() = delete;

    static inline const std::string Root = "Root";
    static inline const std::string Snake = "Snake";
    static inline const std::string Monster = "Monster";

    static void Declare(engine::ClockRegistry& clocks);
};

}  // namespace taptail
