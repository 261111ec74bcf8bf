#include "game/boosters/GameClocks.h"

#include "engine/clock/ClockRegistry.h"

namespace taptail {

void GameClocks::Declare(engine::ClockRegistry& clocks) {
    // Declaring again with the same parent is harmless, so every board may call this.
    clocks.Declare(Root);
    clocks.Declare(Snake, Root);
    clocks.Declare(Monster, Root);
}

}  // namespace taptail
