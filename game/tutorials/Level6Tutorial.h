#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/tutorials/HintScript.h"

namespace taptail {

// The toolkit tutorial's start on the first board with a monster: the
// board stands still, the player is given 200 scoin, counted up on the HUD,
// and the toolkit tutorial's arrows point at the menu and at Monster
// Hunter. The panel has no button: the player goes on by opening the menu,
// buying Monster Hunter and confirming, which marks the toolkit tutorial
// done; closing the menu lets the board go on.
class Level6Tutorial : public HintScript {
  public:
    static constexpr int kGift = 200;
    static constexpr float kCountSeconds = 2;
    engine::Ref<engine::GameObject> arrowCoin;
    engine::Ref<engine::GameObject> scoinText;

    Level6Tutorial();

  protected:
    void Start() override;
    std::vector<std::pair<std::string, std::string>> Buttons() const override { return {}; }
    void Arm() override;
    bool MayShow() const override;
    void OnShow() override;

  private:
    void CountCoins();
    void PointAtMenu();
    // Shows the coin arrow just below the scoin counter, tip up.
    void PointAtCoins();
};

}  // namespace taptail
