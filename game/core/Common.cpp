#include "game/core/Common.h"

#include "engine/core/Engine.h"

namespace taptail {

void Common::Awake() {
    // The first live instance wins; one left over from an unloaded scene has
    // been destroyed with it and reads as absent.
    if (!instance_) instance_ = this;
}

void Common::SwallowTap() {
    swallowedTapFrame_ = engine().time().frameCount;
}

bool Common::IsTapSwallowed() const {
    return swallowedTapFrame_ == engine().time().frameCount;
}

void Common::ResetRun() {
    isTurnRight = true;
    star = 0;
    starfragments = 0;
    score = 0;
    isGameStart = false;
    isCantMove = false;
    isSnakeGoOut = false;
    isHaveHelmet = false;
    isTailReachedCorner = false;
    isFemaleTailReachedCorner = false;
    isEndPointOpening = false;
}

}  // namespace taptail
