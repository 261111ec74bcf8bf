/*
 * Builds the toolkit buttons, their panel, the full-screen effect overlays and the tutorial
 * arrows. One table, indexed by ToolkitType value, supplies price and icon both to the public
 * lookups and to the button templates. Setting only prepares those templates; a button comes into
 * being when its build function runs on a root. The other builders create their objects at once
 * under the canvas, scene or parent they are given, and leave overlays and arrows hidden under
 * names that other code can look up.
 */
#include "game/boosters/ToolkitTemplates.h"

#include <algorithm>
#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boosters/Toolkit.h"
#include "game/boosters/ToolkitManager.h"
#include "game/core/GUIController.h"
#include "game/core/LevelHud.h"
#include "game/screens/PopupLayout.h"
#include "game/util/GridLayout.h"

namespace taptail {
namespace {

// One row of the table below. Rows are matched to types by position alone, so their order must
// follow the enum. Raising kToolkitTypeCount without adding a row still compiles, but leaves price
// 0 and a null icon, which IconOf must not append to a string.
struct Look {
    int price;
    const char* icon;
};

// Value order. Prices rise with how much of a board a toolkit wins.
constexpr std::array<Look, kToolkitTypeCount> kToolkitLooks = {{
    {30, "ReverseElixir"},
    {40, "Shield"},
    {150, "MonsterHunter"},
    {80, "TimeFreeze"},
    {60, "TimeSlow"},
    {200, "Survival"},
    {100, "StarEater"},
    {120, "ImmortalSnake"},
    {50, "StarFragmentEater"},
}};

constexpr engine::Vec2 kToolkitButtonSize{210, 250};
constexpr engine::Vec2 kToolkitIconSize{170, 170};
// 230 by 280: the button plus a gap of 20 across and 30 down. Four columns take 920, exactly the
// panel's 960 less the 40 that BuildPanel keeps free at the sides.
constexpr engine::Vec2 kCellSize = kToolkitButtonSize + engine::Vec2{20, 30};
constexpr float kPanelWidth = 960;
// The panel's border and title above the rows of buttons.
constexpr float kPanelFrame = 160;
constexpr float kPanelBottom = 320;
constexpr int kToolkitColumns = 4;
constexpr float kPriceFont = 44;
constexpr engine::Vec2 kArrowSize{120, 120};

// The type is captured by value because the build function outlives this call. Icon, coin and
// price ignore raycasts, so a tap on them reaches the root's image and with it the button.
engine::Prefab ButtonTemplate(ToolkitType type) {
    return {NameOf(type), [type](engine::GameObject& root) {
                auto& rect = root.AddComponent<engine::RectTransform>();
                rect.sizeDelta = kToolkitButtonSize;
                // The whole cell takes the tap.
                root.AddComponent<engine::Image>();
                auto& toolkit = root.AddComponent<Toolkit>();
                toolkit.type = type;
                toolkit.cost = ToolkitTemplates::PriceOf(type);
                PopupLayout::Picture(root, "Icon", ToolkitTemplates::IconOf(type), {0, 30},
                                     kToolkitIconSize)
                    .raycastTarget = false;
                PopupLayout::Picture(root, "CoinIcon", "Map/CoinIcon", {-50, -95}, {50, 50})
                    .raycastTarget = false;
                engine::Text& price = PopupLayout::Label(root, ToolkitTemplates::kPriceLabel,
                                                         {25, -95}, {110, 60}, kPriceFont);
                price.raycastTarget = false;
                toolkit.price = &price;
                engine::Button& button = root.AddComponent<engine::Button>();
                PopupLayout::Wire(button, toolkit, &Toolkit::OnClick);
            }};
}

engine::GameObject& Overlay(engine::GameObject& canvas, const std::string& name,
                            const std::string& sprite) {
    engine::GameObject& overlay = canvas.scene().CreateObject(name, &canvas);
    auto& rect = overlay.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta make the overlay match the canvas at any
    // resolution.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {0, 0};
    auto& image = overlay.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    // Shown, it zooms in from twice its size to fit the screen.
    overlay.transform().SetLocalScale({2, 2, 0});
    overlay.SetActive(false);
    return overlay;
}

// Returns the arrow still active; callers hide it themselves.
engine::GameObject& Arrow(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                          const std::string& sprite = "HUD/TutorialArrow") {
    engine::Image& arrow = PopupLayout::Picture(parent, name, sprite, at, kArrowSize);
    arrow.raycastTarget = false;
    return arrow.gameObject();
}

}  // namespace

int ToolkitTemplates::PriceOf(ToolkitType type) {
    // A negative value turns into a huge unsigned index, so this one comparison rejects values on
    // both sides of the table. Such a type costs 0.
    const auto index = static_cast<std::size_t>(type);
    return index < kToolkitLooks.size() ? kToolkitLooks[index].price : 0;
}

std::string ToolkitTemplates::IconOf(ToolkitType type) {
    const auto index = static_cast<std::size_t>(type);
    return std::string("Toolkit/") +
           (index < kToolkitLooks.size() ? kToolkitLooks[index].icon : "");
}

ToolkitSetting ToolkitTemplates::Setting() {
    ToolkitSetting setting;
    // Pushing in value order is what makes a template's index equal its type's value.
    for (ToolkitType type : AllToolkitTypes()) setting.toolkitList.push_back(ButtonTemplate(type));
    return setting;
}

engine::GameObject& ToolkitTemplates::BuildPanel(engine::GameObject& canvas, int buttons) {
    // Rounds up to whole rows: 8 buttons give 11 / 4 = 2 and 9 give 12 / 4 = 3. With no buttons
    // the division yields 0, and max keeps one empty row.
    const int rows = std::max(1, (buttons + kToolkitColumns - 1) / kToolkitColumns);
    const engine::Vec2 kPanelSize{kPanelWidth,
                                  kPanelFrame + static_cast<float>(rows) * kCellSize.y};
    engine::GameObject& panel = canvas.scene().CreateObject(kPanelName, &canvas);
    auto& rect = panel.AddComponent<engine::RectTransform>();
    // Anchor and pivot both sit at the bottom centre, so extra rows grow the panel upwards while
    // its lower edge stays at 320.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, kPanelBottom};
    rect.sizeDelta = kPanelSize;
    panel.AddComponent<engine::Image>().sprite = PopupLayout::kPanelSprite;
    engine::GameObject& ribbon = PopupLayout::Picture(panel, "Title", PopupLayout::kTitleSprite,
                                                      {0, kPanelSize.y / 2}, {560, 140})
                                     .gameObject();
    PopupLayout::Label(ribbon, PopupLayout::kTitleLabel, {0, 8}, {560, 140},
                       PopupLayout::kTitleFontSize, "Toolkits")
        .color = engine::Color::White();
    // For three rows the holder is 920 by 840 in a panel 1000 high. Shifted down by 20, it leaves
    // 60 units below and 100 above, where the lower 70 of the title ribbon hangs.
    const engine::Vec2 inside{kPanelSize.x - 40, static_cast<float>(rows) * kCellSize.y};
    engine::GameObject& holder = PopupLayout::Element(panel, "ToolkitHolder", {0, -20}, inside);
    auto& grid = holder.AddComponent<GridLayout>();
    grid.columns = kToolkitColumns;
    grid.cellSize = kCellSize;
    // Centre of the first row, half a cell below the holder's top edge: with three rows, 420 - 140
    // = 280.
    grid.top = inside.y / 2 - kCellSize.y / 2;
    return holder;
}

void ToolkitTemplates::BuildOverlays(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject(ToolkitManager::MainGameCanvas);
    canvas.AddComponent<engine::Canvas>().sortingOrder = LevelHud::kOverlayOrder;
    Overlay(canvas, ToolkitManager::FreezeEffect, "Toolkit/FreezeOverlay");
    Overlay(canvas, ToolkitManager::SlowEffect, "Toolkit/SlowOverlay");
    Overlay(canvas, ToolkitManager::ImmortalEffect, "Toolkit/ImmortalOverlay");
}

void ToolkitTemplates::BuildTutorialArrows(engine::GameObject& menuButton,
                                           engine::GameObject& panel) {
    // Below the button, pointing up at it.
    Arrow(menuButton, GUIController::ArrowToolkitTutorialName, {0, -kArrowSize.y - 20})
        .SetActive(false);
    engine::GameObject& tutorial =
        PopupLayout::Element(panel, GUIController::ToolkitTutorialName, {0, 0}, {0, 0});
    // At 60 - 20 = 40 the arrow reaches from 100 down to -20, so its lower end passes the parent's
    // origin by 20 units.
    Arrow(tutorial, GUIController::ArrowToolkitTutorial2Name, {0, kArrowSize.y / 2 - 20},
          "HUD/TutorialArrowDown")
        .SetActive(false);
    // Parent and arrow are both inactive, so both have to be activated before the arrow shows.
    tutorial.SetActive(false);
}

}  // namespace taptail
