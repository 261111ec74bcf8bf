#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// The level finished popup: the stars won and the score, then the food eaten
// counted over into scoin (times the chapter on the label), then replay,
// return to the map and sharing.
//
// The counting runs in real time, like the popup's own animations, so it
// keeps its pace whatever the level's clocks do behind it.
class PopupFinishLevelController : public PopupAnim {
  public:
    static inline const std::string ShareMsg = "I won level {0} with {1} scores and {2} {3}";
    // The label next to the scoin counter showing the chapter's multiplier;
    // it pulses while the scoin counts.
    static inline const std::string XcoinText = "XcoinText";

    static constexpr float kFoodWait = 1.5f;
    static constexpr float kFoodCountUp = 2.0f;
    static constexpr float kConvertWait = 0.5f;
    static constexpr float kConvert = 1.5f;
    static constexpr float kXcoinPulse = 0.5f;
    static constexpr float kButtonsAppear = 0.5f;
    // From opening to the buttons showing.
    static constexpr float kConversionSeconds = kFoodWait + kFoodCountUp + kConvertWait + kConvert;

    engine::Ref<engine::GameObject> starUIs;
    engine::Ref<engine::Text> scoreValue;
    // Hidden until the conversion is over.
    engine::Ref<engine::GameObject> replay;
    engine::Ref<engine::GameObject> next;
    // Shown only when a store address is set (StoreAddress): the share links
    // to it, as both the post's link and its picture.
    engine::Ref<engine::GameObject> share;
    engine::Ref<engine::Text> food;
    engine::Ref<engine::Text> scoins;
    engine::Ref<engine::Image> foodIcon;
    std::string foodChap1;
    std::string foodChap2;
    std::string foodChap3;
    int foodNum = 0;
    int currentChapter = 1;

    // "I won level 3 with 120 scores and 2 stars".
    static std::string ShareText(int level, int score, int stars);

    // Shows replay and next with a pop.
    void EnableButton();
    // Once: back to the map.
    void NextLevelBtn();
    // Once: the level again.
    void PlayAgainBtn();
    // Shares the result, signing in first when nobody is.
    void ShareFB();

    bool areButtonsEnabled() const { return areButtonsEnabled_; }

  protected:
    void OnEnable() override;
    void Update() override;
    // There is no close button: once the buttons show, the back key returns
    // to the map; before, it would cut the conversion short.
    void OnCloseButton() override;

  private:
    void CheckChapter();
    void ConvertCoin();
    void BeginShare();
    engine::GameObject* XcoinObject();

    bool areButtonsEnabled_ = false;
};

}  // namespace taptail
