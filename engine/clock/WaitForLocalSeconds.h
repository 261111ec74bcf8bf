#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class LocalClock;

// Seconds of one object's local time, for routines. It adds up the clock's
// scaled frame time frame by frame, so it stands still while the clock is at
// 0 and resumes where it stopped: a pause never shortens or stretches it in
// board time. Should the clock be destroyed first, the rest of the wait
// counts at scale 1.
class WaitForLocalSeconds final : public Awaitable<WaitForLocalSeconds> {
  public:
    WaitForLocalSeconds(const LocalClock& clock, float seconds);
    bool Done(Engine& engine) override;

  private:
    Ref<const LocalClock> clock_;
    float seconds_;
    double elapsed_ = 0;
};

}  // namespace engine
