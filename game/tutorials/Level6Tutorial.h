#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/tutorials/HintScript.h"

namespace taptail {

// The toolkit tutorial's start on the first board with a monster: the
// board stands still, the player is given 200 scoin, counted up on the HUD,
// and an arrow points at the menu. The panel has no button: the player goes
// on by opening the menu, buying Monster Hunter and confirming, which marks
// the toolkit tutorial done and takes the panel away.
class Level6Tutorial : public HintScript {
  public:
    static constexpr int kGift = 200;
    static constexpr float kCountSeconds = 2;
    static inline const std::string kScoinTextName = "ScoinText";
    static inline const std::string kMenuButtonName = "MenuButton";

    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> arrowCoin;
    engine::Ref<engine::GameObject> scoinText;
    engine::Ref<engine::GameObject> menuButton;

    Level6Tutorial();

  protected:
    void Start() override;
    void Update() override;
    std::vector<std::pair<std::string, std::string>> Buttons() const override { return {}; }
    void Arm() override;
    bool MayShow() const override;
    void OnShow() override;

  private:
    void CountCoins();
    void PointAtMenu();
    // A hidden arrow on the tutorial canvas.
    engine::GameObject& MakeArrow(const std::string& name);
    // Shows the arrow just below the interface element, tip up.
    void PointAt(engine::GameObject& arrow, const engine::Ref<engine::GameObject>& target);
};

}  // namespace taptail
