#pragma once

#include "game/util/SimpleSingleton.h"

namespace taptail {

// The board's toolkit (booster) manager. Only the part the level flow needs
// yet: undoing the boosters' lasting effects when the board is reset.
class ToolkitManager : public SimpleSingleton<ToolkitManager> {
  public:
    // Monsters back to full speed at once and the snake mortal again.
    void ResetToolkitLife();
};

}  // namespace taptail
