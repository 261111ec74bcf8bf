/*
 * Runs one hint from contact to resumption. Start builds the panel and highlight and then lets the
 * subclass arm the tutorial flags; the head's contact calls Show, which checks the gate, pauses
 * the board and reveals the panel. The button calls Next, and Dismiss finishes in a callback once
 * the panel has gone. The pause and tutorial flags live in Common and the player record, so hints
 * affect one another's gates.
 */
#include "game/tutorials/HintScript.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupLayout.h"
#include "game/tutorials/HintHighlight.h"
#include "game/tutorials/TutorialCanvas.h"
#include "game/tutorials/TutorialTexts.h"

namespace taptail {
namespace {

const std::string kMenuButtonTag = "MenuButton";

}  // namespace

HintScript::HintScript(std::string name, Rule rule) : name_(std::move(name)), rule_(rule) {}

std::vector<std::pair<std::string, std::string>> HintScript::Buttons() const {
    return {{name_ + "Button", TutorialTexts::GotIt}};
}

void HintScript::Start() {
    TutorialPanel::Layout layout{name_, words, Buttons(), place};
    TutorialPanel& panel =
        TutorialPanel::Build(TutorialCanvas::Get(engine(), OverPopups()), layout);
    tutorial = &panel;
    if (!panel.buttons.empty() && panel.buttons.front())
        PopupLayout::Wire(*panel.buttons.front(), *this, &HintScript::Next);

    std::vector<engine::GameObject*> targets;
    for (const auto& target : highlightTargets)
        if (target) targets.push_back(target.Get());
    // The fallback also applies when the board's references are all null. Targets are gathered
    // once, here, so objects that appear later get no ring.
    if (targets.empty()) targets = DefaultHighlight();
    if (!targets.empty()) {
        highlight = &HintHighlight::Build(*panel.overlay, "Highlight", targets);
    }
    Arm();
}

void HintScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (BoardElement::IsSnakeHead(other)) Show();
}

// A Level gate stays closed when there is no Common instance.
bool HintScript::GateOpen() const {
    switch (rule_.gate) {
        case Gate::FirstSteps:
            return !UserData::Instance().WasPlayedTutorial();
        case Gate::Level: {
            const Common* common = Common::ShareInstance();
            return common && common->isCurrentMapTutorial;
        }
        case Gate::None:
            break;
    }
    return true;
}

bool HintScript::Show() {
    // While a dismissal is running the panel can neither be shown again nor dismissed twice.
    if (!tutorial || tutorial->isShown() || isDismissing_) return false;
    if (!GateOpen() || (rule_.once && isShowed) || !MayShow()) return false;
    // Set only after every check has passed, so a refused contact does not use up a once-only
    // hint.
    isShowed = true;
    if (rule_.pauses)
        if (Common* common = Common::ShareInstance()) common->isGamePause = true;
    OnShow();
    tutorial->Show(rule_.bgAlpha);
    if (highlight) highlight->Show();
    if (rule_.hidesMenu) SetMenuShown(false);
    return true;
}

void HintScript::Next() {
    if (tutorial && tutorial->isShown() && !isDismissing_) Dismiss(rule_.slide);
}

void HintScript::Dismiss(float slide) {
    isDismissing_ = true;
    // The script may be destroyed before the panel finishes, so the callback holds a Ref and
    // checks it.
    engine::Ref<HintScript> self(this);
    tutorial->Dismiss(slide, [self] {
        if (!self) return;
        if (self->rule_.pauses)
            if (Common* common = Common::ShareInstance()) common->isGamePause = false;
        if (self->highlight) self->highlight->Hide();
        if (self->rule_.hidesMenu) self->SetMenuShown(true);
        if (self->rule_.restores) self->tutorial->Restore();
        self->isDismissing_ = false;
        // Called last, when the pause is lifted and the panel restored, so an override may show
        // another hint or reload the scene.
        self->OnDone();
    });
}

// Passing false for wasPlayed opens the FirstSteps gates and true closes them; either way the
// Level gates open. When the phase is done, no flag is touched and nothing is saved.
void HintScript::ArmUnless(bool phaseDone, bool wasPlayed) {
    if (phaseDone) return;
    UserData& record = UserData::Instance();
    record.SetWasPlayedTutorial(wasPlayed);
    if (Common* common = Common::ShareInstance()) {
        common->isGameTutorial = true;
        common->isCurrentMapTutorial = true;
    }
    record.Save();
}

// Switches only the drawing of the image; the menu object itself stays active.
void HintScript::SetMenuShown(bool shown) {
    if (engine::GameObject* menu = scene().FindWithTag(kMenuButtonTag))
        if (auto* image = menu->GetComponent<engine::Image>()) image->enabled = shown;
}

std::vector<engine::GameObject*> HintScript::ActiveWithTag(const std::string& tag) const {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* object : scene().FindGameObjectsWithTag(tag))
        if (object->activeInHierarchy()) found.push_back(object);
    return found;
}

}  // namespace taptail
