#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace taptail {

// The band across the top of a level's screen that holds the HUD, and the
// strip under the board for the level's prompts ("Tap to start"). The level
// camera frames the board in the space left between them, so the HUD never
// covers the board. Places are pixels of the 540 x 960 screen, origin
// top-left, y down.
struct HudBand {
    HudBand() = delete;

    static constexpr float kHeight = 100;
    // The colour of the HUD's texts.
    static constexpr engine::Color kInk{1, 0.97f, 0.88f, 1};
    static constexpr float kPromptStripHeight = 56;
    // Left free for the menu button and the scoin counter.
    static constexpr engine::Vec2 kMenuButtonSlot{52, 50};
    static constexpr engine::Vec2 kScoinSlot{476, 50};
    static constexpr engine::Vec2 kLevelLabel{146, 30};
    static constexpr engine::Vec2 kScoreLabel{146, 66};
    static constexpr engine::Vec2 kStarSlots[3] = {{228, 40}, {280, 40}, {332, 40}};
    static constexpr engine::Vec2 kFragmentSlots[3] = {{258, 82}, {280, 82}, {302, 82}};
    static constexpr float kStarSize = 44;
    static constexpr float kFragmentSize = 22;
    static constexpr engine::Vec2 kLives{389, 50};
    // The centre of the prompt strip, and the controls at its ends, clear of
    // the prompt: settings on the left, sprint on the right.
    static constexpr engine::Vec2 kPrompt{270, 960 - kPromptStripHeight / 2};
    static constexpr float kStripControlPixels = 52;
    static constexpr engine::Vec2 kSettingSlot{40, kPrompt.y};
    static constexpr engine::Vec2 kSprintSlot{540 - 40, kPrompt.y};

    static inline const std::string kCanvasName = "HUDBand";
    static inline const std::string kLevelLabelName = "LevelText";

    // The orthographic size that shows a board authored for a view of
    // `boardHalfHeight` (its camera size) in the space between band and
    // strip.
    static float ViewHalfHeight(float boardHalfHeight);
    // How far above the board's centre that camera stands, in world units.
    static float CameraRise(float boardHalfHeight);

    // The band's canvas: its background, the level number (none for level
    // 0 or less), the score and the lives. The star slots stay where the
    // level scene puts them, on the band.
    static engine::GameObject& Build(engine::Scene& scene, int level);
    // A centred element under a canvas at a screen place of the band.
    static engine::GameObject& Place(engine::GameObject& canvas, const std::string& name,
                                     engine::Vec2 centre, engine::Vec2 size);
};

}  // namespace taptail
