#pragma once

#include <string>
#include <vector>

#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace taptail {

class GUIController;
class ToolkitManager;

// The level's controls and overlays, built in code:
//  - on the HUD band (HudBand): "MenuButton" and the scoin counter
//    "ScoinText" in the places the band keeps for them (the band shows the
//    score itself);
//  - "HUDCanvas" with the GUIController: "SprintButton", a hidden
//    "SettingButton", the toolkit panel and the toolkit tutorial's arrows;
//    with cheats on, also "AddLifeButton" and "FinishLevelButton";
//  - "MainGameCanvas" with the toolkits' "FreezeEffect", "SlowEffect" and
//    "ImmortalEffect" overlays, hidden;
// and the pooled dim overlay and collectible markers the menu shows.
class LevelHud {
  public:
    LevelHud() = delete;

    // Canvas orders: the board's overlays, the menu's dim, its markers, the
    // controls; the popups are drawn over all of them.
    static constexpr int kOverlayOrder = 1;
    static constexpr int kDimOrder = 2;
    static constexpr int kMarkerOrder = 3;
    static constexpr int kHudOrder = 4;

    static inline const std::string kCanvasName = "HUDCanvas";
    static inline const std::string kSprintButton = "SprintButton";
    static inline const std::string kSettingButton = "SettingButton";
    static inline const std::string kAddLifeButton = "AddLifeButton";
    static inline const std::string kFinishLevelButton = "FinishLevelButton";

    // Developer cheats in the HUD (taptail play --dev); off for players.
    static inline bool cheatsEnabled = false;

    // Builds the controls; the toolkit manager gets its panel and templates.
    static GUIController& Build(engine::Scene& scene, engine::GameObject& band,
                                ToolkitManager& toolkits);
    // "BGCanvas" and the four markers, for the level's object pool.
    static std::vector<engine::Prefab> PoolTemplates();
};

}  // namespace taptail
