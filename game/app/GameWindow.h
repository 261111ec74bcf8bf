#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"

namespace engine {
class Engine;
class SdlWindowRenderer;
}  // namespace engine

namespace taptail {

class GameDrawer;

// The game's window: SDL's video started, a resizable high-DPI window and
// its renderer, and the scene drawer with the game's sprites. The sprites
// are rasterised at the first frame, sharp enough for the window's whole
// display so that full screen stays crisp.
class GameWindow {
  public:
    // Nothing, with a log line, when there is no display to open it on.
    // A size taller than the display is shrunk to fit, keeping its shape.
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void SetTitle(const std::string& title);
    // In window coordinates (mouse events) and in physical pixels (drawing).
    engine::Vec2 windowSize() const;
    engine::Vec2 drawableSize() const;

    // Draws the engine's current frame and shows it.
    void Draw(engine::Engine& engine);
    void ToggleFullscreen();
    // Draws the current frame again and saves it as a PNG; false (and a log
    // line) when it cannot.
    bool SaveScreenshot(engine::Engine& engine, const std::string& path);

  private:
    GameWindow();
    void Prepare(engine::Engine& engine, float scale);
    // How many drawable pixels one pixel of the engine's screen takes.
    float DrawableScale(engine::Vec2 screen) const;

    std::unique_ptr<engine::SdlWindowRenderer> renderer_;
    std::unique_ptr<GameDrawer> drawer_;
    float preparedScale_ = 0;
};

}  // namespace taptail
