#pragma once

#include <string>

#include "game/board/FlyingStarEffect.h"

namespace taptail {

// A collected star on its way to a HUD star slot, which it fills.
class StarEffect : public FlyingStarEffect {
  public:
    StarEffect() : FlyingStarEffect("StarUI") {}

    // The filled star the slot shows on arrival.
    std::string starSprite;

  protected:
    void Arrive() override;
};

}  // namespace taptail
