/*
 * Builds the skin popup and its catalogue tile as prefabs whose functions fill in a root object.
 * The popup's function creates the panel, stores references to its parts in PopupChangeSkin and
 * wires the two buttons to that component. It creates no tiles itself: it hands over the tile
 * prefab, which the popup instantiates under "Content" when first shown. Pictures given an empty
 * sprite name here get their sprites from the popup at run time.
 */
#include "game/progress/SkinPopupTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/progress/ButtonSkin.h"
#include "game/progress/PopupChangeSkin.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kSkinPanel{960, 1560};
// Thirty less than the popup's 250 grid step, which leaves a gap between tiles; a row of three
// spans 720 of the 780 wide content.
constexpr engine::Vec2 kSkinTile{220, 220};
constexpr engine::Vec2 kTilePicture{170, 170};
constexpr engine::Vec2 kActionButton{420, 140};

}  // namespace

engine::Prefab SkinPopupTemplates::SkinButton() {
    return {"ButtonSkin", [](engine::GameObject& root) {
                auto& rect = root.AddComponent<engine::RectTransform>();
                rect.sizeDelta = kSkinTile;
                root.AddComponent<engine::Image>().sprite = "UI/Skin/Tile";
                auto& skin = root.AddComponent<ButtonSkin>();
                engine::Image& selected =
                    PopupLayout::Picture(root, "SelectedBG", "UI/Skin/Selected", {0, 0}, kSkinTile);
                // The highlight covers the whole tile, so it must not catch the taps meant for the
                // tile's button.
                selected.raycastTarget = false;
                selected.gameObject().SetActive(false);
                skin.selectedBG = &selected.gameObject();
                // PopupChangeSkin finds this child by the name "Image" to set the skin's picture;
                // renaming it would leave tiles blank.
                PopupLayout::Picture(root, "Image", "", {0, 0}, kTilePicture).raycastTarget = false;
                root.AddComponent<engine::Button>();
            }};
}

engine::Prefab SkinPopupTemplates::ChangeSkin() {
    return {
        Settings::PopupChangeSkin, [](engine::GameObject& root) {
            engine::GameObject& panel = PopupLayout::Frame(root, kSkinPanel, "Skins");
            root.SetTag(PopupManager::MenuPopupTag);
            auto& popup = root.AddComponent<PopupChangeSkin>();
            // The preview: the head over three body pieces, tapering.
            popup.dau = &PopupLayout::Picture(panel, "PreviewHead", "", {0, 560}, {150, 150});
            popup.than0 = &PopupLayout::Picture(panel, "PreviewBody0", "", {0, 450}, {120, 120});
            popup.than1 = &PopupLayout::Picture(panel, "PreviewBody1", "", {0, 355}, {105, 105});
            popup.than2 = &PopupLayout::Picture(panel, "PreviewBody2", "", {0, 270}, {92, 92});
            popup.content = &PopupLayout::Element(panel, "Content", {0, 60}, {780, 760});
            popup.buttonSkinPref = SkinButton();
            // "Used" is only a starting label; OnSkinSelected replaces it and the colour on each
            // showing, through the two references stored below.
            engine::Button& action =
                PopupLayout::TextButton(panel, kSelectButton, "Used", {0, -660}, kActionButton);
            action.gameObject().GetComponent<engine::Image>()->sprite = "UI/Skin/ActionButton";
            PopupLayout::Wire(action, popup, &PopupChangeSkin::OnUsedSkin);
            popup.selectBtn = action.gameObject().GetComponent<engine::Image>();
            popup.selectBtnText = action.gameObject().GetComponentInChildren<engine::Text>();
            engine::Button& close = PopupLayout::CloseButton(panel, kSkinPanel);
            close.gameObject().SetName(kCloseButton);
            PopupLayout::Wire(close, popup, &PopupChangeSkin::OnExit);
        }};
}

}  // namespace taptail
