/*
 * Gives each board's hint its rule and its side effects on top of the HintScript flow. Arm runs at
 * scene start and opens gates according to the phases saved in UserData; OnShow adjusts clocks and
 * flags before the panel appears, and OnDone records progress after it closes. Hints that do not
 * arm anything depend on flags set by another script, so changing one hint's Arm or OnDone can
 * open or close the gates of others.
 */
#include "game/tutorials/LevelTutorials.h"

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/LevelHud.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupLayout.h"

namespace taptail {
namespace {

using Gate = HintScript::Gate;
using Rule = HintScript::Rule;

// Sprint ends at the speed of a steady lerp: half a second per unit.
constexpr float kSprintEndSeconds = 0.5f;

// Lowers the flag raised by ArmUnless; isCurrentMapTutorial stays set, so the other Level hints of
// the board can still show.
void ClearGameTutorial() {
    if (Common* common = Common::ShareInstance()) common->isGameTutorial = false;
}

void SetRootClock(engine::Engine& engine, float scale) {
    if (engine::GlobalClock* root = engine.clocks().Get(GameClocks::Root))
        root->SetLocalTimeScale(scale);
}

// Takes the setter of the phase to close. Setting WasPlayedTutorial as well shuts the FirstSteps
// gates until a script arms them again with false.
void SaveFlags(void (UserData::*phase)(bool)) {
    UserData& record = UserData::Instance();
    (record.*phase)(true);
    record.SetWasPlayedTutorial(true);
    record.Save();
}

}  // namespace

// ---- Level 1 ---------------------------------------------------------------

Level1Tutorial::Level1Tutorial()
    : HintScript("Level1Tutorial", Rule{Gate::FirstSteps, false, 0.85f, 7, true}) {}

// Arms with false, which is what lets the FirstSteps hints act until this one is completed.
void Level1Tutorial::Arm() {
    ArmUnless(UserData::Instance().CompleteTutorialPhase1(), false);
}

std::vector<engine::GameObject*> Level1Tutorial::DefaultHighlight() const {
    return ActiveWithTag(Settings::StarTag);
}

void Level1Tutorial::OnDone() {
    SaveFlags(&UserData::SetCompleteTutorialPhase1);
}

Level1Tutorial2::Level1Tutorial2()
    : HintScript("Level1Tutorial2", [] {
          // The lambda sets pauses by name, leaving the fields before it at their defaults. With
          // no pause, no dimming and no gate, the snake keeps moving under the words.
          Rule rule{Gate::None, false, 0, 0};
          rule.pauses = false;
          return rule;
      }()) {}

void Level1Tutorial2::OnShow() {
    // Nothing dismisses it: it fades on its own a moment later.
    engine::Ref<Level1Tutorial2> self(this);
    // The 3 s run from just before the panel is shown, so any fade-in counts towards them.
    engine().tweens().DelayedCall(kShownSeconds, [self] {
        // Hides the panel without Dismiss, so there is no slide and OnDone does not run.
        if (self && self->tutorial) self->tutorial->gameObject().SetActive(false);
    });
}

Level1Tutorial3::Level1Tutorial3()
    : HintScript("Level1Tutorial3", Rule{Gate::FirstSteps, false, 0.6f, 5}) {}

std::vector<engine::GameObject*> Level1Tutorial3::DefaultHighlight() const {
    // If the scene has no such button the list is empty and Start builds no highlight.
    engine::GameObject* sprint = scene().Find(LevelHud::kSprintButton);
    return sprint ? std::vector<engine::GameObject*>{sprint} : std::vector<engine::GameObject*>{};
}

void Level1Tutorial3::OnShow() {
    // Brings the snake's clock back to normal speed. At half a second per unit, a scale of 3 takes
    // 1 s to reach 1.
    if (engine::GlobalClock* snake = engine().clocks().Get(GameClocks::Snake))
        snake->LerpTimeScale(1, kSprintEndSeconds, true);
    // Drops the held state too, so the sprint does not count as still held when the board resumes.
    if (Common* common = Common::ShareInstance()) common->isHoldSprint = false;
}

Level1Tutorial4::Level1Tutorial4()
    : HintScript("Level1Tutorial4", Rule{Gate::FirstSteps, false, 0.6f, 7}) {}

// ---- Level 2 ---------------------------------------------------------------

Level2Tutorial2::Level2Tutorial2()
    : HintScript("Level2Tutorial2", Rule{Gate::FirstSteps, false, 0.6f, -7}) {}

// This hint has no Arm of its own: its FirstSteps gate is open only while WasPlayedTutorial is
// false, which Level2Tutorial's Arm sets until phase 1_2 is done.
std::vector<engine::GameObject*> Level2Tutorial2::DefaultHighlight() const {
    return ActiveWithTag(Settings::ReverseFoodTag);
}

// ---- Level 3 ---------------------------------------------------------------

Level3Tutorial::Level3Tutorial()
    : HintScript("Level3Tutorial", [] {
          Rule rule{Gate::Level, true, 0.6f, -7};
          rule.restores = true;
          return rule;
      }()) {}

void Level3Tutorial::Arm() {
    // Arms with true, so the Level gates open while the FirstSteps ones stay closed.
    ArmUnless(UserData::Instance().CompleteTutorialPhase1_2(), true);
}

std::vector<engine::GameObject*> Level3Tutorial::DefaultHighlight() const {
    return ActiveWithTag(Settings::StarFragmentTag);
}

void Level3Tutorial::OnShow() {
    ClearGameTutorial();
}

void Level3Tutorial::OnDone() {
    // Once this is saved, Arm does nothing on later loads and leaves the flags as it finds them.
    SaveFlags(&UserData::SetCompleteTutorialPhase1_2);
}

Level3Tutorial2::Level3Tutorial2()
    : HintScript("Level3Tutorial2", [] {
          // Relies on isCurrentMapTutorial having been set by another script's Arm, since this one
          // does not arm.
          Rule rule{Gate::Level, true, 0.6f, -7};
          rule.restores = true;
          return rule;
      }()) {}

void Level3Tutorial2::OnShow() {
    ClearGameTutorial();
}

std::vector<engine::GameObject*> Level3Tutorial2::DefaultHighlight() const {
    return ActiveWithTag(Settings::ReverseFoodTag);
}

Level3Tutorial3::Level3Tutorial3()
    : HintScript("Level3Tutorial3", [] {
          // Not limited to one showing, so the panel's parts must be restored for the next
          // contact.
          Rule rule{Gate::Level, false, 0.6f, -7};
          rule.restores = true;
          return rule;
      }()) {}

std::vector<std::pair<std::string, std::string>> Level3Tutorial3::Buttons() const {
    return {{"Level3Tutorial3Complete", "Complete"}, {"Level3Tutorial3PlayAgain", "Play again"}};
}

void Level3Tutorial3::Start() {
    HintScript::Start();
    // Both indices are used below, so a panel with fewer than two buttons keeps the base wiring.
    if (!tutorial || tutorial->buttons.size() < 2) return;
    // The base wired the first button to Next.
    tutorial->buttons[0]->RemoveAllListeners();
    // With the base listener still in place, one tap would call Next directly and then again
    // through Complete.
    PopupLayout::Wire(*tutorial->buttons[0], *this, &Level3Tutorial3::Complete);
    PopupLayout::Wire(*tutorial->buttons[1], *this, &Level3Tutorial3::PlayAgain);
}

void Level3Tutorial3::OnShow() {
    ClearGameTutorial();
}

void Level3Tutorial3::Complete() {
    // The choice is stored before Next because OnDone reads it only when the dismissal ends.
    playAgain_ = false;
    Next();
}

void Level3Tutorial3::PlayAgain() {
    playAgain_ = true;
    Next();
}

void Level3Tutorial3::OnDone() {
    // Replaying leaves before the record is touched, so no progress is saved. Dismiss has already
    // lifted the pause by now, so the reloaded board does not inherit it.
    if (playAgain_) {
        engine().LoadScene(engine().activeSceneName());
        return;
    }
    UserData& record = UserData::Instance();
    record.SetCompleteTutorialPhase1(true);
    record.SetWasPlayedTutorial(true);
    record.SetWasShowDied(true);
    record.Save();
}

Level3TutorialDied::Level3TutorialDied()
    : HintScript("Level3TutorialDied", Rule{Gate::Level, true, 0.85f, -7, true}) {}

void Level3TutorialDied::Arm() {
    // Shares its phase with Level3Tutorial: whichever of the two is completed first stops both
    // from arming on later loads.
    ArmUnless(UserData::Instance().CompleteTutorialPhase1_2(), true);
}

void Level3TutorialDied::OnShow() {
    ClearGameTutorial();
}

void Level3TutorialDied::OnDone() {
    SaveFlags(&UserData::SetCompleteTutorialPhase1_2);
}

// ---- Level 5 ---------------------------------------------------------------

Level5Tutorial::Level5Tutorial()
    : HintScript("Level5Tutorial", Rule{Gate::Level, true, 0.85f, -7, true}) {}

void Level5Tutorial::Arm() {
    ArmUnless(UserData::Instance().CompleteTutorialPhase2(), true);
}

// Needs an active monster at the moment of contact, not just when the scene started.
bool Level5Tutorial::MayShow() const {
    return !ActiveWithTag(Settings::MonsterTag).empty();
}

std::vector<engine::GameObject*> Level5Tutorial::DefaultHighlight() const {
    std::vector<engine::GameObject*> monsters = ActiveWithTag(Settings::MonsterTag);
    // Only the first monster found is ringed: three on the board still give one ring.
    if (monsters.size() > 1) monsters.resize(1);
    return monsters;
}

void Level5Tutorial::OnShow() {
    // Stops the root clock in addition to the pause flag that Show has already set.
    SetRootClock(engine(), 0);
    ClearGameTutorial();
}

void Level5Tutorial::OnDone() {
    // The base lifts only the pause flag, so the clock stopped in OnShow has to be restarted here.
    SetRootClock(engine(), 1);
}

// ---- Later chapters ----------------------------------------------------------

LaterLevelTutorial::LaterLevelTutorial(std::string name, bool hidesMenu, Phase phase,
                                       SetPhase setPhase)
    : HintScript(std::move(name), Rule{Gate::Level, false, 0.85f, -7, hidesMenu}),
      phase_(phase),
      setPhase_(setPhase) {}

void LaterLevelTutorial::Arm() {
    // Calls the getter chosen by the subclass. It must belong to the same phase as setPhase_, or
    // completing the hint would not stop it from arming again.
    ArmUnless((UserData::Instance().*phase_)(), true);
}

void LaterLevelTutorial::OnDone() {
    // Closes the Level gate. The rule is not once-only, so this is what keeps the hint from
    // showing again on the next contact.
    if (Common* common = Common::ShareInstance()) common->isCurrentMapTutorial = false;
    UserData& record = UserData::Instance();
    (record.*setPhase_)(true);
    record.Save();
}

// Reads and closes phase 3, with the menu button hidden while the panel is up.
Level20Tutorial::Level20Tutorial()
    : LaterLevelTutorial("Level20Tutorial", true, &UserData::CompleteTutorialPhase3,
                         &UserData::SetCompleteTutorialPhase3) {}

// Unlike the hints of levels 20 and 40, this one leaves the menu button drawn.
Level26Tutorial::Level26Tutorial()
    : LaterLevelTutorial("Level26Tutorial", false, &UserData::CompleteTutorialPhase4,
                         &UserData::SetCompleteTutorialPhase4) {}

Level40Tutorial::Level40Tutorial()
    : LaterLevelTutorial("Level40Tutorial", true, &UserData::CompleteTutorialPhase5,
                         &UserData::SetCompleteTutorialPhase5) {}

}  // namespace taptail
