/*
 * Finds the local clock for board behaviours, creating one where it is missing; the added clock is
 * found by the next call, so the error isn't repeated.
 */
#include "game/boosters/TimeControlBehavior.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace taptail {

engine::LocalClock& TimeControlBehavior::time() const {
    if (auto* clock = gameObject().GetComponent<engine::LocalClock>()) return *clock;
    engine::Log::Error("'" + gameObject().name() +
                       "' has no LocalClock; it runs on plain game time");
    return gameObject().AddComponent<engine::LocalClock>();
}

}  // namespace taptail
