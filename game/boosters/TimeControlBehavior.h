#pragma once

#include "engine/clock/LocalClock.h"
#include "engine/scene/Behaviour.h"

namespace taptail {

// Base of every board behaviour that runs in local time (snake pieces,
// monsters): the board can be paused, sped up or slowed through the global
// clock its object's LocalClock follows.
class TimeControlBehavior : public engine::Behaviour {
  public:
    // The LocalClock on this object. An object authored without one gets a
    // clock that follows no global clock (scale 1) after an error line, so the
    // behaviour keeps running on plain game time.
    engine::LocalClock& time() const;
};

}  // namespace taptail
