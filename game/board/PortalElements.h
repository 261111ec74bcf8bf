#pragma once

namespace taptail {

class BoardElementRegistry;

// The board classes that move or redirect the snake without a tap: the two
// ends of teleports, corner gates and their switches.
void RegisterPortalElements(BoardElementRegistry& registry);

}  // namespace taptail
