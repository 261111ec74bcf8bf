#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/util/Singleton.h"

namespace engine {
class Animator;
class GameObject;
class ScreenPanel;
}  // namespace engine

namespace taptail {

// Every change of scene goes through here: the cover fades in over the
// screen, the scene loads half a second later and the cover fades away over
// it. It survives scene loads, so the same cover hides the switch.
class FadePanel : public Singleton<FadePanel> {
  public:
    // Game seconds from LoadLevel to the load.
    static constexpr float kLoadDelay = 0.5f;

    // The full-screen cover; when not set, the object's first child (one is
    // made when it has none).
    engine::Ref<engine::GameObject> _panel;
    // The cover's picture and animator; when not set, taken from _panel.
    engine::Ref<engine::ScreenPanel> _image;
    engine::Ref<engine::Animator> _anim;

    // Covers the screen and loads the named scene kLoadDelay later; a name
    // no scene is registered under logs and changes nothing. A second call
    // while covering loads the last name (twice): callers guard double taps.
    void LoadLevel(const std::string& levelName);
    // LoadLevel on the game's fade panel, the way the screens' buttons leave.
    static void LoadThroughFade(const std::string& levelName);

    // The scene the next load brings.
    const std::string& sceneName() const { return _sceneName; }
    bool isCovering() const { return pendingLoads_ > 0; }

  protected:
    void Start() override;

  private:
    void ResolveCover();
    void SetTrigger(const std::string& trigger);
    engine::Routine LoadLater();
    void LoadScene();

    std::string _sceneName;
    int pendingLoads_ = 0;
};

}  // namespace taptail
