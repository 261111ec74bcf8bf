#pragma once

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Scene;
}  // namespace engine

namespace taptail {

class CameraMovement;
class MapScrollRect;
class MapSelectionController;

// The map's screen-space layer: the full-screen touch area that scrolls the
// map ("MapViewport" holding "mapContentPanel"), and the top bar with the
// energy, scoin (a "+" on each, and a video for free scoin) and the star and
// score totals; under it the settings, statistics and leaderboard buttons.
// Buttons of screens still to come are built hidden.
class MapHud {
  public:
    MapHud() = delete;

    struct Built {
        engine::Ref<MapScrollRect> scrollRect;
        engine::Ref<engine::RectTransform> mapContentPanel;
        engine::Ref<engine::Text> coinText;
        engine::Ref<engine::Text> energyText;
        engine::Ref<engine::GameObject> loginFBBtn;
        engine::Ref<engine::RectTransform> avatar;
        engine::Ref<engine::Text> username;
        engine::Ref<engine::GameObject> survivalButton;
        engine::Ref<engine::Text> survivalBestText;
    };

    static Built Build(engine::Scene& scene, MapSelectionController& controller,
                       CameraMovement& cameraMovement);
};

}  // namespace taptail
