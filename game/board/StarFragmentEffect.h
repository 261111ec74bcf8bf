#pragma once

#include "game/board/FlyingStarEffect.h"

namespace taptail {

// A collected fragment on its way to a HUD fragment slot, which it shows;
// the third of a set makes the three into a star.
class StarFragmentEffect : public FlyingStarEffect {
  public:
    StarFragmentEffect() : FlyingStarEffect("StarFragmentUI") {}

  protected:
    void Arrive() override;
};

}  // namespace taptail
