/*
 * Builds the two settings popups and the statistics popup in code, as prefabs whose builder fills
 * the given root. Each builder makes the frame, adds the popup component, then creates the
 * controls, wires them to the component's methods and stores references in its fields.
 * SettingsPopup::SetButton and PopupUserStats later write through those fields, so the switch
 * pictures, the player's name and the numbers set here are placeholders. Both settings popups come
 * from one template and differ in their component type and leaving button.
 */
#include "game/screens/SettingsPopupTemplates.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/screens/PopupLayout.h"
#include "game/screens/PopupManager.h"
#include "game/screens/PopupMapSetting.h"
#include "game/screens/PopupSetting.h"
#include "game/screens/PopupUserStats.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kSettingsPanel{900, 1240};
constexpr engine::Vec2 kStatsPanel{900, 1160};
constexpr engine::Vec2 kSwitch{180, 96};
constexpr engine::Vec2 kRowLabel{540, 90};
constexpr engine::Vec2 kValue{260, 90};
constexpr engine::Vec2 kSettingsPairButton{350, 130};
constexpr engine::Vec2 kSettingsWideButton{660, 130};
constexpr float kRowLeft = -380;  // left edge of the row labels
constexpr float kSwitchX = 280;
constexpr float kSettingsRowFont = 46;

// A label starting at the rows' left edge.
engine::Text& RowLabel(engine::GameObject& panel, const std::string& name, float y,
                       const std::string& text) {
    // The position is the label's centre: -380 + 270 = -110. The box then ends at 160, clear of
    // the switch, which begins at 280 - 90 = 190.
    engine::Text& label = PopupLayout::Label(panel, name, {kRowLeft + kRowLabel.x / 2, y},
                                             kRowLabel, kSettingsRowFont, text);
    label.alignment = engine::TextAlign::Left;
    return label;
}

// The switches and the buttons both settings popups have; the leaving
// button beside Replay is the popup's own.
template <class Popup>
Popup& SettingsContents(engine::GameObject& root, const std::string& leaveName,
                        const std::string& leaveCaption, void (Popup::*leave)()) {
    engine::GameObject& panel = PopupLayout::MenuFrame(root, kSettingsPanel, "Settings");
    auto& popup = root.AddComponent<Popup>();
    // One entry per switch: the object's name, its caption, the field that receives the image and
    // the method a tap runs. A new switch also needs a ShowSwitch call in SetButton, or it looks
    // switched on whatever the record says.
    const struct {
        const std::string& name;
        const char* label;
        engine::Ref<engine::Image> SettingsPopup::*image;
        void (SettingsPopup::*toggle)();
    } switches[] = {
        {SettingsPopupTemplates::kSfxToggle, "Sound effects", &SettingsPopup::sfxToggle,
         &SettingsPopup::ToggleSFX},
        {SettingsPopupTemplates::kBgmToggle, "Music", &SettingsPopup::bgmToggle,
         &SettingsPopup::ToggleBGM},
        {SettingsPopupTemplates::kAdsToggle, "Ads between levels", &SettingsPopup::adsToggle,
         &SettingsPopup::ToggleAds},
        {SettingsPopupTemplates::kAnalyticsToggle, "Analytics file",
         &SettingsPopup::analyticsToggle, &SettingsPopup::ToggleAnalytics},
    };
    // The rows land at 390, 255, 120 and -15; a fifth would land at -150, on top of the button
    // pair at -165.
    float y = 390;
    for (const auto& row : switches) {
        RowLabel(panel, row.name + "Label", y, row.label);
        engine::Button& button = PopupLayout::PictureButton(
            panel, row.name, SettingsPopup::kOnSprite, {kSwitchX, y}, kSwitch);
        PopupLayout::Wire(button, popup, row.toggle);
        // Member access binds tighter than .*, so this reads popup.*(row.image): the entry picks
        // which field of the popup is set.
        popup.*row.image = button.gameObject().GetComponent<engine::Image>();
        y -= 135;
    }

    // Half of 350 plus 15 gives 190, so each button reaches from 15 to 365 on its side and a gap
    // of 30 stays between them.
    const float pairX = kSettingsPairButton.x / 2 + 15;
    PopupLayout::Wire(PopupLayout::TextButton(panel, "ReplayButton", "Replay", {-pairX, -165},
                                              kSettingsPairButton),
                      popup, &SettingsPopup::Replay);
    PopupLayout::Wire(
        PopupLayout::TextButton(panel, leaveName, leaveCaption, {pairX, -165}, kSettingsPairButton),
        popup, leave);
    engine::Button& social = PopupLayout::TextButton(panel, "FBButton", SettingsPopup::kSignInText,
                                                     {0, -320}, kSettingsWideButton);
    PopupLayout::Wire(social, popup, &SettingsPopup::FBButtonClick);
    // SetButton stops before its sign-in part when FBButton is unset, so the caption depends on
    // this assignment too.
    popup.FBButton = social.gameObject().GetComponent<engine::Image>();
    popup.FBCaption = social.gameObject().GetComponentInChildren<engine::Text>();
    // Both states use the same picture, so only the caption tells sign-in from sign-out.
    popup.loginSprite = popup.logoutSprite = PopupLayout::kButtonSprite;
    engine::Button& tutorial = PopupLayout::TextButton(panel, "TutorialButton", "Tutorial",
                                                       {0, -475}, kSettingsWideButton);
    PopupLayout::Wire(tutorial, popup, &SettingsPopup::PlayTutorial);
    popup.tutorialButton = tutorial.gameObject();
    tutorial.gameObject().SetActive(false);
    // A call through a pointer to a virtual method reaches the override, so the concrete popup's
    // own closing runs.
    PopupLayout::Wire(PopupLayout::CloseButton(panel, kSettingsPanel), popup,
                      &SettingsPopup::ClosePopup);
    return popup;
}

}  // namespace

engine::Prefab SettingsPopupTemplates::Setting() {
    return {Settings::PopupSetting, [](engine::GameObject& root) {
                SettingsContents<PopupSetting>(root, "QuitButton", "Quit", &PopupSetting::Quit);
            }};
}

engine::Prefab SettingsPopupTemplates::MapSetting() {
    return {PopupManager::PopupMapSetting, [](engine::GameObject& root) {
                SettingsContents<PopupMapSetting>(root, "MainMenuButton", "Home",
                                                  &PopupMapSetting::BackToMainMenu);
            }};
}

engine::Prefab SettingsPopupTemplates::UserStats() {
    return {Settings::PopupUserStats, [](engine::GameObject& root) {
                engine::GameObject& panel = PopupLayout::MenuFrame(root, kStatsPanel, "Statistics");
                auto& popup = root.AddComponent<PopupUserStats>();
                popup.avatar =
                    PopupLayout::Picture(panel, "Avatar", kAvatarSprite, {0, 370}, {200, 200});
                popup.username =
                    PopupLayout::Label(panel, "Username", {0, 220}, {760, 90},
                                       PopupLayout::kTitleFontSize, PopupUserStats::kGuestName);
                const struct {
                    const char* name;
                    const char* label;
                    engine::Ref<engine::Text> PopupUserStats::*value;
                } rows[] = {
                    {"Scores", "Total score", &PopupUserStats::scores},
                    {"Stars", "Stars", &PopupUserStats::stars},
                    {"Food", "Food eaten", &PopupUserStats::food},
                    {"ReverseFood", "Reverse food eaten", &PopupUserStats::reverseFood},
                    {"Shield", "Shields worn", &PopupUserStats::shield},
                    {"Died", "Lives lost", &PopupUserStats::died},
                };
                // Six rows, 100 apart, run from 100 down to -400.
                float y = 100;
                for (const auto& row : rows) {
                    // Here the name is a plain C string and must become a std::string before + can
                    // join the two.
                    RowLabel(panel, std::string(row.name) + "Label", y, row.label);
                    // The centre is 370 - 130 = 240, which puts the right edge of the number at
                    // 370, the same as that of a switch at 280 + 90.
                    engine::Text& value = PopupLayout::Label(
                        panel, row.name, {370 - kValue.x / 2, y}, kValue, kSettingsRowFont, "0");
                    value.alignment = engine::TextAlign::Right;
                    popup.*row.value = value;
                    y -= 100;
                }
                engine::Button& logout = PopupLayout::TextButton(
                    panel, "LogoutButton", SettingsPopup::kSignOutText, {0, -480}, {660, 130});
                PopupLayout::Wire(logout, popup, &PopupUserStats::LogoutFB);
                popup.logoutButton = logout.gameObject();
                // Starts hidden; ShowPlayer shows it when the popup is enabled for a signed-in
                // player.
                logout.gameObject().SetActive(false);
                PopupLayout::Wire(PopupLayout::CloseButton(panel, kStatsPanel), popup,
                                  &PopupUserStats::ClosePopup);
            }};
}

}  // namespace taptail
