#pragma once

#include <string>

#include "engine/scene/Prefab.h"
#include "game/boosters/ToolkitSetting.h"
#include "game/boosters/ToolkitType.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace taptail {

// The toolkits' art and layout, built in code: the button templates with
// their prices, the panel the menu slides in, the board overlays of the
// lasting toolkits and the toolkit tutorial's arrows.
class ToolkitTemplates {
  public:
    ToolkitTemplates() = delete;

    static inline const std::string kPanelName = "ToolkitPanel";
    static inline const std::string kPriceLabel = "Price";

    // The price in scoin (docs/economy.md explains the table).
    static int PriceOf(ToolkitType type);
    // The button's picture, "Toolkit/<Name>".
    static std::string IconOf(ToolkitType type);
    // One button template per type, in value order; each is named after
    // its type ("TOOLKIT_TIME_FREEZE").
    static ToolkitSetting Setting();
    // The panel under the canvas, tall enough for that many buttons;
    // returns the container of the buttons.
    static engine::GameObject& BuildPanel(engine::GameObject& canvas, int buttons);
    // "MainGameCanvas" with the three hidden overlays.
    static void BuildOverlays(engine::Scene& scene);
    // The hidden "ArrowToolkitTutorial" under the menu button, and the
    // hidden "ToolkitTutorial" with its "ArrowToolkitTutorial2" on the
    // panel (ToolkitManager::StartToolkitTutorial shows and places them).
    static void BuildTutorialArrows(engine::GameObject& menuButton, engine::GameObject& panel);
};

}  // namespace taptail
