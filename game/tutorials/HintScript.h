#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/tutorials/TutorialPanel.h"

namespace taptail {

class HintHighlight;

// A hint a board carries: when the snake's head first reaches the script's
// trigger area, and its gate allows, the snake stops and a panel explains
// what lies ahead; the panel's button lets the snake go on. Each script of
// a level is a small subclass that sets the rule of its row and the extras
// of its showing and of its end.
class HintScript : public engine::Behaviour {
  public:
    // First-steps scripts act while the player record's WasPlayedTutorial is
    // false; level scripts while the board is in its tutorial
    // (Common.isCurrentMapTutorial); a script without a gate always acts.
    enum class Gate { None, FirstSteps, Level };

    struct Rule {
        Gate gate = Gate::Level;
        // Acts only the first time in a scene load.
        bool once = false;
        // The dimming's alpha while the panel is up.
        float bgAlpha = 0.6f;
        // How far, in world units, the words slide away when dismissed.
        float slide = -7;
        // The menu button is not drawn while the panel is up.
        bool hidesMenu = false;
        // The panel's parts go back in place when it closes, so it can show
        // again.
        bool restores = false;
        // The snake stops while the panel is up.
        bool pauses = true;
    };

    // Set from the board.
    std::string words;
    TutorialPanel::Place place = TutorialPanel::Place::Bottom;
    // What the highlight rings; set from the board or found by the script.
    std::vector<engine::Ref<engine::GameObject>> highlightTargets;

    engine::Ref<TutorialPanel> tutorial;
    engine::Ref<HintHighlight> highlight;
    bool isShowed = false;

    const std::string& scriptName() const { return name_; }
    const Rule& rule() const { return rule_; }

    // Shows the panel if the gate allows; false when it did not show.
    bool Show();
    // The panel's button.
    virtual void Next();

  protected:
    HintScript(std::string name, Rule rule);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The buttons of the panel as (object name, caption).
    virtual std::vector<std::pair<std::string, std::string>> Buttons() const;
    // Sets the tutorial flags of a level start; see ArmUnless.
    virtual void Arm() {}
    // Extra conditions on contact (a monster on the board, say).
    virtual bool MayShow() const { return true; }
    // Drawn over the popups (a hint shown as the level ends).
    virtual bool OverPopups() const { return false; }
    // What the script finds to highlight when the board names nothing.
    virtual std::vector<engine::GameObject*> DefaultHighlight() const { return {}; }
    virtual void OnShow() {}
    virtual void OnDone() {}

    // The arming of a level start: unless the phase is done, sets
    // WasPlayedTutorial to wasPlayed, puts the board in its tutorial and
    // saves the record.
    void ArmUnless(bool phaseDone, bool wasPlayed);
    bool GateOpen() const;
    // Runs the dismissing sequence, then resumes the board and calls OnDone.
    void Dismiss(float slide);
    void SetMenuShown(bool shown);
    std::vector<engine::GameObject*> ActiveWithTag(const std::string& tag) const;

  private:
    std::string name_;
    Rule rule_;
    bool isDismissing_ = false;
};

}  // namespace taptail
