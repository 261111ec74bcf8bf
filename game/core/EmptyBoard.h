#pragma once

#include <vector>

namespace engine {
class Engine;
}

namespace taptail {

class Common;
class MySnake;
class SnakeSegment;

// A board with nothing on it but the level state, the board clocks, an
// object pool serving snake segments, and the player's snake at the origin
// facing up. Used where a snake is wanted without a level: the headless
// demonstration, tests and benchmarks.
struct EmptyBoard {
    Common* common = nullptr;
    MySnake* snake = nullptr;

    static EmptyBoard Build(engine::Engine& engine);

    // Every piece from the head to the tail.
    std::vector<SnakeSegment*> Pieces() const;
};

}  // namespace taptail
