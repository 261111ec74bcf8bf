/*
 * Builds the two toolkit popups in code. Confirm and Help each return a prefab made of a name and
 * a build function, so the objects appear only when that function runs on a root. Both functions
 * work in the same order: lay out the panel through Frame, add the popup component, fill in its
 * fields, then wire the buttons to its methods. The component has to exist before the wiring,
 * because the buttons are bound to that very instance.
 */
#include "game/boosters/ToolkitPopupTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosters/PopupToolkitConfirm.h"
#include "game/boosters/PopupToolkitHelp.h"
#include "game/boosters/ToolkitHelpScenes.h"
#include "game/core/Settings.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kConfirmPanel{860, 860};
constexpr engine::Vec2 kHelpPanel{860, 900};
constexpr engine::Vec2 kToolkitMessage{640, 300};
constexpr engine::Vec2 kToolkitPairButton{290, 130};
constexpr engine::Vec2 kHelpSize{110, 110};
constexpr engine::Vec2 kArrow{110, 110};

// Returns the object that the widgets are placed in, while the tag goes on the root, so a search
// by tag yields the whole popup and not its inner panel.
engine::GameObject& Frame(engine::GameObject& root, engine::Vec2 panel) {
    engine::GameObject& contents = PopupLayout::Frame(root, panel, "");
    root.SetTag(PopupManager::MenuPopupTag);
    return contents;
}

}  // namespace

engine::Prefab ToolkitPopupTemplates::Confirm() {
    return {Settings::PopupToolkitConfirm, [](engine::GameObject& root) {
                engine::GameObject& panel = Frame(root, kConfirmPanel);
                auto& popup = root.AddComponent<PopupToolkitConfirm>();
                popup.title = PopupLayout::TitleLabel(root);
                engine::Text& message = PopupLayout::Label(
                    panel, "Message", {0, 110}, kToolkitMessage, PopupLayout::kBodyFontSize);
                message.wrap = true;
                popup.messageText = &message;
                // Half a button plus 20 gives 290 / 2 + 20 = 165. Centred at -165 and 165, the
                // buttons cover -310 to -20 and 20 to 310, which leaves 40 units between them.
                const float pairX = kToolkitPairButton.x / 2 + 20;
                engine::Button& confirm = PopupLayout::TextButton(
                    panel, kConfirmButton, "Yes", {-pairX, -230}, kToolkitPairButton);
                PopupLayout::Wire(confirm, popup, &PopupToolkitConfirm::Confirm);
                PopupLayout::Wire(PopupLayout::TextButton(panel, kCancelButton, "No", {pairX, -230},
                                                          kToolkitPairButton),
                                  popup, &PopupToolkitConfirm::Cancel);
                engine::Button& help =
                    PopupLayout::TextButton(panel, kHelpButton, "?", {0, -60}, kHelpSize);
                PopupLayout::Wire(help, popup, &PopupToolkitConfirm::Help);
                // The toolkit tutorial's last hint points at the confirm button.
                engine::Image& hint =
                    PopupLayout::Picture(confirm.gameObject(), kTutorialHint, "HUD/TutorialArrow",
                                         {0, -kToolkitPairButton.y / 2 - kArrow.y / 2}, kArrow);
                // The arrow is a child of the confirm button and moves with it. Its offset is -65
                // - 55 = -120, so its top edge meets the button's bottom edge. It only points, so
                // it must not catch taps.
                hint.raycastTarget = false;
                hint.gameObject().SetActive(false);
                popup.tutorialToolkit = &hint.gameObject();
            }};
}

engine::Prefab ToolkitPopupTemplates::Help() {
    return {Settings::PopupToolkitHelp, [](engine::GameObject& root) {
                engine::GameObject& panel = Frame(root, kHelpPanel);
                auto& popup = root.AddComponent<PopupToolkitHelp>();
                popup.title = PopupLayout::TitleLabel(root);
                popup.tutorialImage =
                    &PopupLayout::Element(panel, "TutorialImage", {0, 20},
                                          {ToolkitHelpScenes::kWidth, ToolkitHelpScenes::kHeight});
                // Each toolkit type has a field of its own, and the nine are filled while the
                // popup is being built. No table links type and field, so a new ToolkitType needs
                // another field and another line here.
                popup.reverseHelp = ToolkitHelpScenes::For(ToolkitType::TOOLKIT_REVERSE_FOOD);
                popup.shieldHelp = ToolkitHelpScenes::For(ToolkitType::TOOLKIT_SHIELD);
                popup.monsterHunterHelp =
                    ToolkitHelpScenes::For(ToolkitType::TOOLKIT_MONSTER_HUNTER);
                popup.timeFreezeHelp = ToolkitHelpScenes::For(ToolkitType::TOOLKIT_TIME_FREEZE);
                popup.timeSlowHelp = ToolkitHelpScenes::For(ToolkitType::TOOLKIT_TIME_SLOW);
                popup.survivalHelp = ToolkitHelpScenes::For(ToolkitType::TOOLKIT_SURVIVAL);
                popup.starEaterHelp = ToolkitHelpScenes::For(ToolkitType::TOOLKIT_STAR_EATER);
                popup.immortalHelp = ToolkitHelpScenes::For(ToolkitType::TOOLKIT_IMMORTAL_SNAKE);
                popup.starFragmentEaterHelp =
                    ToolkitHelpScenes::For(ToolkitType::TOOLKIT_STAR_FRAGMENT_EATER);
                // Centred at -330 and 130 high, the button ends at -395, which is 55 units above
                // the panel's lower edge at -450.
                PopupLayout::Wire(PopupLayout::TextButton(panel, kHelpCloseButton, "OK", {0, -330},
                                                          kToolkitPairButton),
                                  popup, &PopupToolkitHelp::Cancel);
            }};
}

}  // namespace taptail
