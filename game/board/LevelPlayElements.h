#pragma once

namespace taptail {

class BoardElementRegistry;

// The board classes of level play: start and end points, food and reverse
// food, stars and fragments, walls, mountains, rocks, tussocks, helmets,
// diamonds and forced turns, with their aliases.
void RegisterLevelPlayElements(BoardElementRegistry& registry);

}  // namespace taptail
