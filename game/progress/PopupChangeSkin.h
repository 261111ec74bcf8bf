#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/ButtonSkin.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// The skin catalogue, opened from the map: a button per skin with its
// picture, a preview of the highlighted skin (head and three body pieces),
// and one action button that reads "Used", "Use" or the price, and selects
// an owned skin or buys the highlighted one after a confirmation.
class PopupChangeSkin : public PopupAnim {
  public:
    static constexpr std::array<std::int32_t, 9> kCost = {0,   100,  200,  400, 700,
                                                          700, 1500, 2500, 2500};
    static constexpr engine::Color chooseColor{1, 0.5568628f, 0.28627452f, 1};
    static constexpr engine::Color usedColor{0.79607844f, 0.4627451f, 1, 1};
    static constexpr engine::Color buyColor{0.56078434f, 0.5568628f, 0.5529412f, 1};

    engine::Ref<engine::GameObject> content;
    engine::Prefab buttonSkinPref;
    engine::Ref<engine::Image> dau, than0, than1, than2;
    std::vector<engine::Ref<ButtonSkin>> buttonList;
    std::int32_t _selectedButtonIndex = 0;
    engine::Ref<engine::Text> selectBtnText;
    engine::Ref<engine::Image> selectBtn;
    bool isLoadSkin = false;
    bool isPurchased = false;
    std::vector<std::int32_t> cost{kCost.begin(), kCost.end()};
    bool isBtnClicked = false;

    // "Snake/Skin{n}/<part>".
    static std::string SkinSprite(int skin, const std::string& part);

    void OnShowPopup();
    void OnSkinSelected(int buttonIndex);
    void OnUsedSkin();
    void OnExit();
    void OnButtonPress();

  protected:
    void OnEnable() override;
    void OnCloseButton() override { OnExit(); }

  private:
    void LoadSkin();
    void Purchase(int skin, int price);
    void ShowAction(const engine::Color& color, const std::string& text);
    void Report(const std::string& label, int value) const;
    ButtonSkin* ButtonOf(int skin) const;
};

}  // namespace taptail
