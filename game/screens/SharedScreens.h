#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace taptail {

// The objects every scene shares, made with the first scene and kept over
// scene loads: the popup canvas (the popup manager with the popups kept in
// the scene, the level prompts and the activity indicator), the fade panel
// and the event system that routes pointers to the user interface.
class SharedScreens {
  public:
    SharedScreens() = delete;

    // Drawn over every scene's own user interface.
    static constexpr int kPopupCanvasOrder = 10;

    // Makes them unless they exist; call before the first scene loads.
    static void Ensure(engine::Engine& engine);
};

}  // namespace taptail
