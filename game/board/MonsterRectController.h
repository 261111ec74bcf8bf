#pragma once

#include <string>

#include "game/board/WaypointMonster.h"

namespace taptail {

// The path monster: flies its course leg by leg, cawing at the start of
// each, its animator told when it takes off and lands.
class MonsterRectController : public WaypointMonster {
  public:
    static inline const std::string ChimStartTrigger = "ChimStart";
    static inline const std::string ChimLandTrigger = "ChimLand";

  protected:
    float headingOffset() const override { return 0; }
    engine::Routine LegSequence() override;
    void OnLegStarting() override;
};

}  // namespace taptail
