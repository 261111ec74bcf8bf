#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/boosters/Toolkit.h"
#include "game/boosters/ToolkitSetting.h"
#include "game/boosters/ToolkitType.h"
#include "game/util/SimpleSingleton.h"

namespace engine {
class RectTransform;
}

namespace taptail {

// The level's toolkits: the panel that lists the ones the board offers (it
// waits a screen below its place and slides in with the in-level menu),
// the checks a tapped toolkit goes through (its precondition, then the
// scoin), and every toolkit's effect, run once the confirm popup was
// confirmed. Effects that last count down in game time, so they run on
// while the menu pauses the board.
class ToolkitManager : public SimpleSingleton<ToolkitManager> {
  public:
    using Effect = std::function<void()>;

    struct UsedToolkit {
        ToolkitType type;
        int cost;
    };

    static constexpr float kPanelSeconds = 0.5f;
    static constexpr float kDelayedEffectSeconds = 0.5f;
    static constexpr float kClockLerpSeconds = 0.5f;
    static constexpr float kHunterStopSeconds = 0.3f;
    static constexpr float kHunterKillSeconds = 1.0f;
    static constexpr float kOverlaySeconds = 1.0f;
    static inline const std::string MainGameCanvas = "MainGameCanvas";
    static inline const std::string FreezeEffect = "FreezeEffect";
    static inline const std::string SlowEffect = "SlowEffect";
    static inline const std::string ImmortalEffect = "ImmortalEffect";
    // The no-star refusals, which keep scoin from being charged for nothing.
    static inline const std::string NoStarMessage = "No star left to eat on this board.";
    static inline const std::string NoStarFragmentMessage =
        "No star fragment left to eat on this board.";

    // The panel that slides, and the container of its buttons.
    engine::Ref<engine::GameObject> toolkitPanel;
    engine::Ref<engine::GameObject> toolkitHolder;
    std::vector<ToolkitType> listToolkitType;
    std::vector<engine::Ref<Toolkit>> listToolkit;
    ToolkitSetting setting;
    bool isShow = false;
    engine::Vec2 rootPos;
    engine::Vec2 targetPos;

    void ShowToolkits();
    void HideToolkits();
    void OnToolkitClick(ToolkitType type, int cost);
    // Monsters back to full speed at once and the snake mortal again.
    void ResetToolkitLife();
    bool CheckSCoin(int cost);
    void ShowPopupUseFail(const std::string& title, const std::string& text);
    void UnPauseGame();
    void OnToolkitDraging(ToolkitType type, engine::Vec2 position);
    void OnToolkitFinishDrag(ToolkitType type, engine::Vec2 position);

    void ReverseFoodTC(int cost);
    void ShieldTC(int cost);
    void MonsterHunterTC(int cost);
    void TimeFreezeTC(int cost);
    void TimeSlowTC(int cost);
    void SurvivalTC(int cost);
    void StarEaterTC(int cost);
    void ImmortalSnakeTC(int cost);
    void StarFragmentEaterTC(int cost);

    // The toolkit tutorial's steps in the level: shows the arrow at the menu
    // button, then (when the menu opens) the one at the Monster Hunter
    // button, whose confirm popup shows the last hint.
    void StartToolkitTutorial();

    // Called by the confirm popup when the player confirms: the toolkits
    // bought in this level, oldest first.
    void NoteUsed(ToolkitType type, int cost);
    const std::vector<UsedToolkit>& usedToolkits() const { return used_; }
    // The button of a type in the panel, or null.
    Toolkit* ButtonOf(ToolkitType type) const;

  protected:
    void Start() override;

  private:
    engine::RectTransform* Panel() const;
    void SlidePanel(engine::Vec2 to);
    // Precondition passed: the scoin check, then the confirm popup.
    void Offer(ToolkitType type, int cost, Effect effect);
    void Report(ToolkitType type, int cost) const;
    void ShowOverlay(const std::string& name);
    engine::GameObject* Overlay(const std::string& name) const;
    void CloseOverlay(const std::string& name);
    engine::Routine ReturnToDefaultTime(std::string clock, float delay);
    engine::Routine ResetImmortal();
    void EatRandom(const std::string& tag, ToolkitType type, int cost);

    std::vector<UsedToolkit> used_;
};

}  // namespace taptail
