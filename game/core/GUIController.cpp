#include "game/core/GUIController.h"

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/ReverseFoodController.h"
#include "game/boosters/GameClocks.h"
#include "game/boosters/ToolkitManager.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"
#include "game/screens/InsufficientType.h"
#include "game/screens/PopupManager.h"
#include "game/screens/UiSound.h"
#include "game/util/ObjectPool.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

// Shared by the fade-in and the fade-out, so ShowBGHighlight can finish whichever is running
// through one id.
const std::string kDimFadeId = "BGCanvasFade";
// AddLife still acts at this count: 2 becomes 3, and from 3 on it does nothing.
constexpr int kMostLivesForCheat = 2;

// The marker kinds, each placed on the active objects of its tag.
struct MarkerKind {
    const std::string& tag;
    // Names the pool and is also the tag of the markers taken from it: UnHighlightComponent finds
    // them by this string. A marker tagged otherwise would stay on the board.
    const std::string& pool;
};

// Both highlight methods walk this table, so a new kind of collectible needs a row here and no
// change in them.
const MarkerKind kMarkerKinds[] = {
    {Settings::StarTag, Settings::StarHighlightPool},
    {Settings::ReverseFoodTag, Settings::ReverseHighlightPool},
    {Settings::StarFragmentTag, Settings::StarFragmentHighlightPool},
    {Settings::HelmetTag, Settings::ShieldHighlightPool},
};

// The picture the dim overlay fades: the image of its first child.
engine::Image* DimImage(engine::GameObject& overlay) {
    if (overlay.children().empty()) return nullptr;
    return overlay.children().front()->GetComponent<engine::Image>();
}

MySnake* PlayerSnake(const engine::Scene& scene) {
    engine::GameObject* head = scene.FindWithTag(Settings::SnakeHead);
    return head ? head->GetComponent<MySnake>() : nullptr;
}

// Leaves the object active in the scene, but unclickable and transparent.
void Hide(engine::Button* button) {
    if (!button) return;
    button->interactable = false;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->color.a = 0;
}

engine::Text* FindText(const engine::Scene& scene, const std::string& name) {
    engine::GameObject* object = scene.Find(name);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void GUIController::Awake() {
    // An instance already set is kept, so a second controller does not take over Instance().
    if (!instance_) instance_ = this;
}

void GUIController::Start() {
    if (!scoreText) scoreText = FindText(scene(), ScoreTextName);
    if (!scoinText) scoinText = FindText(scene(), ScoinTextName);
    const Common* common = Common::ShareInstance();
    // The free style tutorial leaves here with its exit and map buttons as the scene set them.
    if (common && common->isFreeStyleTutorial) return;
    Hide(exitButton.Get());
    Hide(mapButton.Get());
    isMenuShowed = false;
}

void GUIController::Update() {
    UpdateCounters();
    ReadKeys();
    const Common* common = Common::ShareInstance();
    // Sprint() does not watch for the release itself. Without this check the clock would stay fast
    // and FixedUpdate would keep paying points.
    if (common && common->isHoldSprint && !IsHolding()) Slower();
}

void GUIController::FixedUpdate() {
    Common* common = Common::ShareInstance();
    if (!common || !common->isHoldSprint || common->isCantMove || common->isGamePause) return;
    // The pay follows the engine's time scale: 10 points a step at scale 1, 5 at 0.5. A half goes
    // to the even number, so scale 0.25 gives 2.5 and pays 2.
    common->score += engine::RoundHalfToEven(engine().time().timeScale * kSprintPointsPerStep);
}

void GUIController::UpdateCounters() {
    // The remembered score starts at -1, so a score of 0 is still written on the first update.
    // After that the text is touched only when the number changes.
    if (const Common* common = Common::ShareInstance();
        scoreText && common && common->score != shownScore_) {
        shownScore_ = common->score;
        scoreText->SetText(std::to_string(shownScore_));
    }
    const int scoin = UserData::Instance().Scoin();
    if (scoinText && scoin != shownScoin_) {
        shownScoin_ = scoin;
        scoinText->SetText(std::to_string(scoin));
    }
}

void GUIController::ReadKeys() {
    const engine::Input& input = engine().input();
    if (input.GetKeyDown(engine::Key::Shift)) Sprint();
    // With a popup open the keys are the popup's: Escape is its back key, and
    // closing the menu under a toolkit's confirmation would reopen it on confirming.
    const bool toggle =
        (input.GetKeyDown(engine::Key::P) || input.GetKeyDown(engine::Key::Escape)) &&
        !IsAnyPopupOpen();
    const Common* common = Common::ShareInstance();
    // Once the level is decided its popups own the screen.
    if (toggle && common && !common->isGameOver && !common->isMapCompleted) OnButtonMenu();
}

bool GUIController::IsHolding() const {
    const engine::Input& input = engine().input();
    for (int i = 0; i < input.touchCount(); ++i) {
        // An entry in the touch list may belong to a finger that has just lifted, so the touch
        // count alone would read as holding.
        const engine::TouchPhase phase = input.GetTouch(i).phase;
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled)
            return true;
    }
    return input.GetMouseButton(0) || input.GetKey(engine::Key::Shift);
}

bool GUIController::IsAnyPopupOpen() const {
    return scene().FindWithTag(PopupManager::MenuPopupTag) != nullptr;
}

// ---- Menu ------------------------------------------------------------------

void GUIController::OnButtonMenu() {
    const Common* common = Common::ShareInstance();
    // Blocks closing as well as opening: while a gate turns, the menu stays on whichever side it
    // is.
    if (common && common->isGateTurning) return;
    ToolkitManager* toolkits = ToolkitManager::Instance();
    if (!isMenuShowed) {
        ShowBGHighlight(true);
        PauseGame();
        HighlightComponent();
        if (toolkits) toolkits->ShowToolkits();
        SetMenuSprite(menuClicked);
        isMenuShowed = true;
        PlayUiSound(SoundID::ButtonOpen);
        ContinueToolkitTutorial();
        return;
    }
    // Closing mirrors the opening branch step by step. A step added to one side needs its partner
    // on the other, or its effect outlives the menu.
    ShowBGHighlight(false);
    ResumeGame();
    UnHighlightComponent();
    if (toolkits) toolkits->HideToolkits();
    SetMenuSprite(menuDefault);
    isMenuShowed = false;
    PlayUiSound(SoundID::ButtonClose);
}

void GUIController::SetMenuSprite(const std::string& sprite) {
    if (engine::GameObject* button = scene().Find(MenuButtonName))
        if (auto* image = button->GetComponent<engine::Image>()) image->sprite = sprite;
}

void GUIController::ContinueToolkitTutorial() {
    if (UserData::Instance().CompleteToolkitTutorial()) return;
    engine::GameObject* tutorial = scene().Find(ToolkitTutorialName);
    engine::GameObject* arrow = scene().Find(ArrowToolkitTutorialName);
    if (!tutorial || !arrow) return;
    arrow->SetActive(false);
    engine::Ref<engine::GameObject> next =
        SceneObjectHelper::FindInChildren(*tutorial, ArrowToolkitTutorial2Name);
    // The arrow may be gone by the time the delay runs out, so the call holds a reference and
    // tests it before use.
    engine().tweens().DelayedCall(kTutorialArrowDelay, [next] {
        if (next) next->SetActive(true);
    });
}

void GUIController::PauseGame() {
    if (engine::GlobalClock* root = engine().clocks().Get(GameClocks::Root))
        root->SetLocalTimeScale(0);
    if (Common* common = Common::ShareInstance()) common->isGamePause = true;
}

void GUIController::ResumeGame() {
    if (engine::GlobalClock* root = engine().clocks().Get(GameClocks::Root))
        root->SetLocalTimeScale(1);
    if (Common* common = Common::ShareInstance()) common->isGamePause = false;
}

void GUIController::ShowBGHighlight(bool enable) {
    engine::TweenManager& tweens = engine().tweens();
    if (!enable) {
        engine::GameObject* overlay = scene().FindWithTag(Settings::BGCanvasPool);
        engine::Image* image = overlay ? DimImage(*overlay) : nullptr;
        if (!image) return;
        // The callback runs when the fade ends, not now, so it keeps its own reference to the
        // overlay and tests it then.
        engine::Ref<engine::GameObject> kept(overlay);
        tweens
            .Value([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 0,
                   kDimSeconds, image)
            .SetId(kDimFadeId)
            .OnComplete([kept] {
                if (ObjectPool* pool = ObjectPool::instance(); pool && kept)
                    pool->PoolObject(*kept);
            });
        return;
    }
    // A fade still running ends first: a fade-out that ends returns the overlay.
    if (scene().FindWithTag(Settings::BGCanvasPool)) tweens.Complete(kDimFadeId);
    // An overlay still found here is already shown, or was fading in and has just been finished at
    // full dim, so no second one is fetched. If a fade-out was cut short, the overlay is back in
    // the pool and a new fade begins below.
    if (scene().FindWithTag(Settings::BGCanvasPool)) return;
    ObjectPool* pool = ObjectPool::instance();
    engine::GameObject* overlay =
        pool ? pool->GetObjectForType(Settings::BGCanvasPool, false, ObjectPool::NoReturn)
             : nullptr;
    engine::Image* image = overlay ? DimImage(*overlay) : nullptr;
    if (!image) return;
    // Fixes the start of the fade: it runs from 0 to 0.7 in half a second whatever alpha the
    // overlay came with.
    image->color.a = 0;
    tweens
        .Value([image] { return image->color.a; }, [image](float a) { image->color.a = a; },
               kDimAlpha, kDimSeconds, image)
        .SetId(kDimFadeId);
}

void GUIController::HighlightComponent() {
    ObjectPool* pool = ObjectPool::instance();
    if (!pool) return;
    for (const MarkerKind& kind : kMarkerKinds) {
        for (engine::GameObject* target : scene().FindGameObjectsWithTag(kind.tag)) {
            // Being active is not enough for reverse food: an eaten piece can still be found by
            // its tag and must get no marker.
            if (auto* food = target->GetComponent<ReverseFoodController>(); food && food->isEaten)
                continue;
            // The position is copied once and the marker does not follow its target, which is why
            // OnButtonMenu pauses the board before calling this.
            if (engine::GameObject* marker =
                    pool->GetObjectForType(kind.pool, false, ObjectPool::NoReturn))
                marker->transform().SetPosition(target->transform().position());
        }
    }
}

void GUIController::UnHighlightComponent() {
    ObjectPool* pool = ObjectPool::instance();
    if (!pool) return;
    for (const MarkerKind& kind : kMarkerKinds)
        for (engine::GameObject* marker : scene().FindGameObjectsWithTag(kind.pool))
            pool->PoolObject(*marker);
}

// The old markers have to go first: HighlightComponent does not look for existing ones and would
// lay a second set on top.
void GUIController::RecheckHighlight() {
    UnHighlightComponent();
    HighlightComponent();
}

// ---- Sprint ----------------------------------------------------------------

void GUIController::Sprint() {
    Common* common = Common::ShareInstance();
    if (!common || !common->isGameStart || common->isCantMove || common->isGateTurning) return;
    PlayUiSound(SoundID::RunFast);
    if (engine::GlobalClock* snake = engine().clocks().Get(GameClocks::Snake))
        snake->LerpTimeScale(kSprintScale, kSprintSecondsPerUnit, true);
    common->isHoldSprint = true;
    if (MySnake* snake = PlayerSnake(scene())) snake->ShowSprintEffect();
}

void GUIController::Slower() {
    if (engine::GlobalClock* snake = engine().clocks().Get(GameClocks::Snake))
        snake->LerpTimeScale(1, kSlowerSecondsPerUnit, true);
    if (Common* common = Common::ShareInstance()) common->isHoldSprint = false;
    if (MySnake* snake = PlayerSnake(scene())) snake->HideSprintEffect();
}

// ---- Bound operations ------------------------------------------------------

void GUIController::AddLife() {
    if (Common* common = Common::ShareInstance(); common && common->life <= kMostLivesForCheat)
        common->life += 1;
}

void GUIController::FinishThisLevel() {
    // OnMapCompleted ignores a level that is already decided, so using this twice pays the bonus
    // once.
    if (GameManager* manager = GameManager::Instance()) manager->OnMapCompleted();
}

void GUIController::OpenSetting() {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopupSetting();
}

void GUIController::OpenPopupXcoin() {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopupSuggestScoin(0, true, InsufficientType::None);
}

}  // namespace taptail
