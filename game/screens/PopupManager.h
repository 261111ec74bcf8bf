#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/util/Singleton.h"

namespace taptail {

// The one entry point for popups and the level's prompts. For now it
// serves what the level flow opens: the tap-to-play and tap-to-return
// prompts, the game-over popup and the finish popup. A prompt or popup is
// shown through its object when one exists (a descendant of the manager's
// object, else any object of the scene with that name); the state below is
// kept either way, so what the game showed is observable without a UI.
class PopupManager : public Singleton<PopupManager> {
  public:
    static inline const std::string TapToReturn = "TapToReturn";
    static inline const std::string PopupFinishLevel = "PopupFinishLevel";

    // Made anew for every finish; without a template only the state is kept.
    engine::Prefab popupFinishLevelPref;

    void ShowTapToPlay();
    void HideTapToPlay();
    void ShowTapToReturn();
    void HideTapToReturn();
    // A new finish popup every time, with the open sound.
    void OpenPopupFinishLevel();
    // Opens the game-over popup (with the open sound) unless it is open.
    void OpenPopupGameOver();

    bool isTapToPlayShown() const { return tapToPlay_.shown; }
    bool isTapToReturnShown() const { return tapToReturn_.shown; }
    bool isGameOverOpen() const { return gameOver_.shown; }
    // Names of the popups opened, oldest first.
    const std::vector<std::string>& openedPopups() const { return openedPopups_; }

  protected:
    void OnSingletonAwake() override;
    void OnDestroy() override;

  private:
    struct Panel {
        std::string name;
        bool shown = false;
        engine::Ref<engine::GameObject> object;
    };

    // False when the panel was already in that state.
    bool SetShown(Panel& panel, bool show);
    engine::GameObject* FindPanelObject(const std::string& name);
    void Opened(const std::string& name);
    // A new scene starts with every prompt and popup of the last one gone.
    void HideAll();

    Panel tapToPlay_;
    Panel tapToReturn_;
    Panel gameOver_;
    std::vector<std::string> openedPopups_;
    int sceneLoadedListener_ = 0;
};

}  // namespace taptail
