#include "game/core/Common.h"

namespace taptail {

void Common::Awake() {
    // The first live instance wins; one left over from an unloaded scene has
    // been destroyed with it and reads as absent.
    if (!instance_) instance_ = this;
}

}  // namespace taptail
