#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace taptail {

// The level's controls around play: the score and scoin counters, the menu
// button (pauses the board on the "Root" clock, dims the screen, marks the
// collectibles still on the board and slides the toolkit panel in), and
// sprint (while a finger stays down after the sprint control was pressed,
// the "Snake" clock runs up to double speed and every fixed step pays
// points). In the window, P or Escape toggles the menu while no popup is
// open, and a held Shift counts as a finger held down for sprint.
class GUIController : public engine::Behaviour {
  public:
    static inline const std::string ScoreTextName = "ScoreText";
    static inline const std::string ScoinTextName = "ScoinText";
    static inline const std::string MenuButtonName = "MenuButton";
    static inline const std::string ToolkitTutorialName = "ToolkitTutorial";
    static inline const std::string ArrowToolkitTutorialName = "ArrowToolkitTutorial";
    static inline const std::string ArrowToolkitTutorial2Name = "ArrowToolkitTutorial2";
    static constexpr int kSprintPointsPerStep = 10;
    static constexpr float kSprintScale = 2;
    static constexpr float kSprintSecondsPerUnit = 1.5f;
    static constexpr float kSlowerSecondsPerUnit = 0.5f;
    static constexpr float kDimAlpha = 0.7f;
    static constexpr float kDimSeconds = 0.5f;
    static constexpr float kTutorialArrowDelay = 0.2f;

    // Looked up by name when not set.
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> scoinText;
    // Optional; disabled and invisible for the whole level.
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> mapButton;
    bool isMenuShowed = false;
    std::string menuDefault = "HUD/MenuButton";
    std::string menuClicked = "HUD/MenuButtonOpen";

    // The level's controller, or null outside a level.
    static GUIController* Instance() { return instance_.Get(); }

    void OnButtonMenu();
    void Sprint();
    void Slower();
    void PauseGame();
    void ResumeGame();
    void ShowBGHighlight(bool enable);
    void HighlightComponent();
    void UnHighlightComponent();
    void RecheckHighlight();
    // Cheats, bound only in developer builds of the HUD.
    void AddLife();
    void FinishThisLevel();
    void OpenSetting();
    void OpenPopupXcoin();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void UpdateCounters();
    void ReadKeys();
    // A finger on the screen, the primary mouse button or Shift.
    bool IsHolding() const;
    bool IsAnyPopupOpen() const;
    void SetMenuSprite(const std::string& sprite);
    void ContinueToolkitTutorial();

    int shownScore_ = -1;
    int shownScoin_ = -1;
    static inline engine::Ref<GUIController> instance_;
};

}  // namespace taptail
