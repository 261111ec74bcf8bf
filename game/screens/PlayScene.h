#pragma once

#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace taptail {

// The start screen "Play": the title art over a meadow and a pulsing tap
// prompt, driven by PlayGUIController.
class PlayScene {
  public:
    PlayScene() = delete;

    // Not "TapToPlay": that name belongs to the level's prompt, which the
    // popup manager takes over.
    static inline const std::string kPromptName = "TapToStart";
    static inline const std::string kPromptText = "Tap to play";

    static void Build(engine::Engine& engine);
};

}  // namespace taptail
