#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace taptail {

// The canvases of a scene's hint panels: over the board and its HUD, under
// the popups, so a popup opened while a hint is up stays in front; and one
// over the popups for a hint shown as a level ends (the death hint), which
// is read before the game-over popup under it.
class TutorialCanvas {
  public:
    TutorialCanvas() = delete;

    static inline const std::string kName = "TutorialCanvas";
    static inline const std::string kOverPopupsName = "TutorialCanvasOverPopups";
    static constexpr int kSortingOrder = 9;
    static constexpr int kOverPopupsOrder = 11;

    // The scene's tutorial canvas, made on first use.
    static engine::GameObject& Get(engine::Engine& engine, bool overPopups = false);
    // Where a world point shows, as an anchored position from the centre of
    // a full-screen element of the canvas (canvas units, y up).
    static engine::Vec2 FromWorld(engine::Engine& engine, engine::Vec3 world);
    // The same for a point of the screen (pixels, origin top-left).
    static engine::Vec2 FromScreen(engine::Engine& engine, engine::Vec2 screen);
    // The centre of a laid-out interface element, the same way.
    static engine::Vec2 FromElement(engine::Engine& engine, const engine::GameObject& element);
};

}  // namespace taptail
