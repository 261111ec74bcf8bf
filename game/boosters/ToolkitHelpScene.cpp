/*
 * Turns real time into a repeating phase for the animate callback.
 */
#include "game/boosters/ToolkitHelpScene.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace taptail {

void ToolkitHelpScene::Update() {
    if (!animate || period <= 0) return;
    // With a period of 3, 2.9 plus 0.2 wraps to 0.1, keeping the overshoot.
    elapsed_ = std::fmod(elapsed_ + engine().time().unscaledDeltaTime, period);
    animate(elapsed_ / period);
}

}  // namespace taptail
