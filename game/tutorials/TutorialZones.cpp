/*
 * Handles what happens when the snake's head enters a trigger in the tutorial scenes. Hint zones
 * raise isShowingTutorial when their panel shows and, when done, lower it and set the root clock
 * running again. The highlight zone raises the same flag but leaves the closing to
 * TutorialScene2Controller. The end point either costs a life or ends the scene, depending on
 * whether food is left.
 */
#include "game/tutorials/TutorialZones.h"

#include <string>

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/board/BoardElement.h"
#include "game/board/EdiblePiece.h"
#include "game/board/EndPointController.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/screens/PopupLayout.h"
#include "game/tutorials/GameManagerTutorial.h"
#include "game/tutorials/TutorialScene2Controller.h"
#include "game/tutorials/TutorialSceneController.h"

namespace taptail {
namespace {

constexpr engine::Vec2 kHandAt{0, -240};
constexpr engine::Vec2 kHandSize{200, 200};

// Does nothing when the scene has no head object or the head carries no MySnake.
void ShowSnakeDirection(engine::Scene& scene) {
    if (engine::GameObject* head = scene.Find(Settings::SnakeHead))
        if (auto* snake = head->GetComponent<MySnake>()) snake->ShowDirection();
}

}  // namespace

// Every zone shares one rule and differs in its name and in the delay before its button pulses.
TutorialHintZone::TutorialHintZone(std::string name, float pulseAfter)
    : HintScript(std::move(name), Rule{Gate::None, true, 0.85f, 7}), pulseAfter_(pulseAfter) {}

void TutorialHintZone::OnShow() {
    if (Common* common = Common::ShareInstance()) common->isShowingTutorial = true;
    if (tutorial) tutorial->PulseButton(pulseAfter_);
}

// Puts back normal speed and lowers the flag OnShow raised. Overrides must call this first or the
// game stays in its tutorial state.
void TutorialHintZone::OnDone() {
    if (engine::GlobalClock* root = engine().clocks().Get(GameClocks::Root))
        root->SetLocalTimeScale(1);
    if (Common* common = Common::ShareInstance()) common->isShowingTutorial = false;
}

TutorialScene1Trigger1::TutorialScene1Trigger1() : TutorialHintZone("TutorialScene1Trigger1", 1) {}

TutorialScene1Trigger2::TutorialScene1Trigger2() : TutorialHintZone("TutorialScene1Trigger2", 3) {}

// The hand is drawn on the panel's overlay, so there is nothing to add when the zone has no panel.
void TutorialScene1Trigger2::Start() {
    TutorialHintZone::Start();
    if (!tutorial) return;
    engine::Image& hand =
        PopupLayout::Picture(*tutorial->overlay, "TapHint", kHandSprite, kHandAt, kHandSize);
    // The hand is decoration; as a raycast target it could catch taps meant for the button.
    hand.raycastTarget = false;
    tapTut = &hand;
    // Listed with the panel's background so that the hand fades together with it.
    tutorial->fadeWithBackground.emplace_back(&hand);
}

void TutorialScene1Trigger2::OnShow() {
    TutorialHintZone::OnShow();
    lastTimeShow = static_cast<float>(engine().time().time);
}

void TutorialScene1Trigger2::Next() {
    // Keeps a player who is already tapping from closing the panel unread: shown at 10.0, a press
    // at 11.5 is dropped and one at 12.0 goes through.
    if (static_cast<float>(engine().time().time) - lastTimeShow < kButtonGuardSeconds) return;
    TutorialHintZone::Next();
}

void TutorialScene1Trigger2::OnDone() {
    TutorialHintZone::OnDone();
    ShowSnakeDirection(scene());
}

TutorialScene2Trigger::TutorialScene2Trigger() : TutorialHintZone("TutorialScene2Trigger", 1) {}

void TutorialScene2Trigger::OnDone() {
    TutorialHintZone::OnDone();
    ShowSnakeDirection(scene());
}

void ReverseHighlightTutorial::OnTriggerEnter2D(engine::Collider2D& other) {
    // Other colliders do not use up the zone; only the head's first entry does.
    if (isShowed || !BoardElement::IsSnakeHead(other)) return;
    isShowed = true;
    // TutorialScene2Controller::Next lowers this flag again when its panel is closed.
    if (Common* common = Common::ShareInstance()) common->isShowingTutorial = true;
    if (auto* controller = scene().FindObjectOfType<TutorialScene2Controller>())
        controller->ShowHighlightReverse();
}

// Searches again as long as the reference is empty, so a head created after Start is still found.
void EndpointTutorial::FindSnake() {
    if (!_snake) _snake = scene().Find(Settings::SnakeHead);
}

// The collider is resized each frame from Common's star value: zero gives the closed box, anything
// else the open one. Size and offset change together so the box stays matched to the end point.
void EndpointTutorial::Update() {
    FindSnake();
    auto* box = gameObject().GetComponent<engine::BoxCollider2D>();
    const Common* common = Common::ShareInstance();
    if (!box || !common) return;
    const bool open = common->star != 0;
    box->SetSize(open ? EndPointController::kOpenSize : EndPointController::kClosedSize);
    box->SetOffset(open ? EndPointController::kOpenOffset : EndPointController::kClosedOffset);
}

// Looks at ordinary and reverse food alike. One uneaten piece is enough, and tagged objects
// without an EdiblePiece do not count.
bool EndpointTutorial::SomethingLeftToEat() const {
    for (const std::string* tag : {&Settings::FoodTag, &Settings::ReverseFoodTag})
        for (engine::GameObject* object : scene().FindGameObjectsWithTag(*tag))
            if (const auto* piece = object->GetComponent<EdiblePiece>(); piece && !piece->isEaten)
                return true;
    return false;
}

void EndpointTutorial::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    engine::Log::Info(std::to_string(scene().FindGameObjectsWithTag(Settings::FoodTag).size()));
    if (SomethingLeftToEat()) {
        if (GameManagerTutorial* manager = GameManagerTutorial::Instance()) manager->ReduceLife();
        return;
    }
    // Searches by the base type, so the same end point works with whichever scene's controller is
    // present.
    if (auto* controller = scene().FindObjectOfType<TutorialSceneController>())
        controller->OpenEndTutorial();
}

}  // namespace taptail
