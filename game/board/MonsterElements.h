#pragma once

namespace taptail {

class BoardElementRegistry;

// The board classes of the four monsters: patrol, orbit, path and fish.
void RegisterMonsterElements(BoardElementRegistry& registry);

}  // namespace taptail
