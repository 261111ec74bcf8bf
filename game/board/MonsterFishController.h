#pragma once

#include <string>

#include "game/board/WaypointMonster.h"

namespace taptail {

// The fish monster: surfaces with a splash, waits, swims its leg, lands
// with a splash and waits again before turning to the next point.
class MonsterFishController : public WaypointMonster {
  public:
    static inline const std::string SharkStartTrigger = "SharkStart";
    static inline const std::string SharkLandTrigger = "SharkLand";
    static inline const std::string ResetTrigger = "Reset";
    // Local seconds after surfacing and after landing.
    static constexpr float kSurfacingSeconds = 4;

  protected:
    float headingOffset() const override { return 90; }
    engine::Routine LegSequence() override;
    void OnReset() override;
};

}  // namespace taptail
