/*
 * Carries a toolkit from its button in the sliding panel to its effect on the board. A tap reaches
 * OnToolkitClick, which picks the toolkit's own method; that method tests whether the toolkit can
 * be used and paid for, then hands the confirm popup a closure holding the effect. The closure
 * runs later, so it keeps a Ref to the manager and tests it before touching anything. Effects work
 * through state shared with the board: the flags in Common and the global clocks. Those that last
 * start a routine that undoes them. Start must run first, as it fills the button list and records
 * the panel's two positions.
 */
#include "game/boosters/ToolkitManager.h"

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/Analytics.h"
#include "game/board/BoardElement.h"
#include "game/board/StarController.h"
#include "game/board/StarFragmentController.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/GUIController.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupManager.h"
#include "game/util/GridLayout.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

// An overlay leaves by growing to twice its size, not by shrinking; CloseOverlay then switches it
// off.
constexpr engine::Vec3 kOverlayShown{1, 1, 0};
constexpr engine::Vec3 kOverlayHidden{2, 2, 0};

engine::GameObject* Head(const engine::Scene& scene) {
    return scene.FindWithTag(Settings::SnakeHead);
}

// Reads the head's position at the time of the call, so an effect fired after a delay appears
// where the snake has got to. With no head in the scene nothing is played.
void PlaceAtHead(const engine::Scene& scene, const std::string& effect) {
    if (engine::GameObject* head = Head(scene))
        BoardElement::TakeEffect(effect, head->transform().position());
}

// std::to_string writes six decimals, so (1.5, 2) becomes "(1.500000, 2.000000)".
std::string PointText(engine::Vec2 position) {
    return "(" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")";
}

}  // namespace

void ToolkitManager::Start() {
    engine::RectTransform* panel = Panel();
    if (panel) {
        // The authored position is the open one, so it has to be saved before the panel is moved
        // away from it.
        rootPos = panel->anchoredPosition;
        // A screen's height below, in the canvas's units.
        targetPos = rootPos - engine::Vec2{0, engine::Canvas::kReferenceResolution.y};
        panel->anchoredPosition = targetPos;
    }
    for (ToolkitType type : listToolkitType) {
        // The type's number is its index in setting.toolkitList, so that list must follow the
        // order of the enum. A type past the end of the list, or a missing holder, is logged and
        // skipped, and the loop goes on with the next type.
        const auto index = static_cast<std::size_t>(type);
        if (index >= setting.toolkitList.size() || !toolkitHolder) {
            engine::Log::Error("ToolkitManager: no button template for " + NameOf(type));
            continue;
        }
        engine::GameObject& button =
            scene().Instantiate(setting.toolkitList[index], toolkitHolder.Get());
        button.transform().SetLocalScale({1, 1, 1});
        // A template without a Toolkit component still appears in the panel, but ButtonOf can't
        // find it.
        if (auto* toolkit = button.GetComponent<Toolkit>()) listToolkit.emplace_back(toolkit);
    }
}

engine::RectTransform* ToolkitManager::Panel() const {
    return toolkitPanel ? toolkitPanel->GetComponent<engine::RectTransform>() : nullptr;
}

// Gives the first match, so if a type is listed twice the later button is never returned.
Toolkit* ToolkitManager::ButtonOf(ToolkitType type) const {
    for (const engine::Ref<Toolkit>& toolkit : listToolkit)
        if (toolkit && toolkit->type == type) return toolkit.Get();
    return nullptr;
}

// Call it after Start, since ButtonOf searches the list filled there. The two arrows are
// independent: the one at the menu button is shown even when the panel or the Monster Hunter
// button is missing.
void ToolkitManager::StartToolkitTutorial() {
    if (Common* common = Common::ShareInstance()) common->isCurrentMapTutorial = true;
    engine::GameObject* tutorial =
        toolkitPanel ? SceneObjectHelper::FindInChildren(*toolkitPanel, Settings::ToolkitTutorial)
                     : nullptr;
    Toolkit* hunter = ButtonOf(ToolkitType::TOOLKIT_MONSTER_HUNTER);
    if (tutorial && hunter) {
        // The grid has to place the buttons before their positions are read below. The holder
        // isn't tested here because Start makes buttons only when there is one.
        if (auto* grid = toolkitHolder->GetComponent<GridLayout>()) grid->Arrange();
        // With the holder at (0, -50) and a button at (120, 30) that is 100 high, the arrow goes
        // to (120, -50 + 30 + 50) = (120, 30). If one of the three transforms is missing, the
        // arrow is shown where it already stands.
        auto* place = tutorial->GetComponent<engine::RectTransform>();
        const auto* holder = toolkitHolder->GetComponent<engine::RectTransform>();
        const auto* button = hunter->gameObject().GetComponent<engine::RectTransform>();
        // On the button's top edge, in the panel's units: the arrow points down at it.
        if (place && holder && button)
            place->anchoredPosition = holder->anchoredPosition + button->anchoredPosition +
                                      engine::Vec2{0, button->sizeDelta.y / 2};
        tutorial->SetActive(true);
    }
    if (engine::GameObject* menu = scene().Find(GUIController::MenuButtonName))
        if (engine::GameObject* arrow =
                SceneObjectHelper::FindInChildren(*menu, GUIController::ArrowToolkitTutorialName))
            arrow->SetActive(true);
}

// ---- Panel -----------------------------------------------------------------

void ToolkitManager::ShowToolkits() {
    // The flag changes at once, while the panel is still on its way.
    isShow = true;
    SlidePanel(rootPos);
}

void ToolkitManager::HideToolkits() {
    isShow = false;
    SlidePanel(targetPos);
}

void ToolkitManager::SlidePanel(engine::Vec2 to) {
    engine::RectTransform* panel = Panel();
    if (!panel) return;
    engine::TweenManager& tweens = engine().tweens();
    // A slide still running the other way would write the same position each frame, so it is
    // stopped first.
    tweens.KillTarget(*panel);
    // Starting from where the panel is now lets a slide be turned round midway without a jump. It
    // takes kPanelSeconds whatever the distance left.
    const engine::Vec2 from = panel->anchoredPosition;
    tweens
        .Value(
            0, 1, kPanelSeconds,
            [panel, from, to](float t) { panel->anchoredPosition = from + (to - from) * t; }, panel)
        .SetEase(engine::Ease::OutSine);
}

// ---- Activation ------------------------------------------------------------

void ToolkitManager::OnToolkitClick(ToolkitType type, int cost) {
    engine::Log::Info("Use tookit: " + NameOf(type) + " with Cost: " + std::to_string(cost));
    // There is no default case: a value outside the enum is logged above and does nothing more.
    switch (type) {
        case ToolkitType::TOOLKIT_REVERSE_FOOD:
            return ReverseFoodTC(cost);
        case ToolkitType::TOOLKIT_SHIELD:
            return ShieldTC(cost);
        case ToolkitType::TOOLKIT_MONSTER_HUNTER:
            return MonsterHunterTC(cost);
        case ToolkitType::TOOLKIT_TIME_FREEZE:
            return TimeFreezeTC(cost);
        case ToolkitType::TOOLKIT_TIME_SLOW:
            return TimeSlowTC(cost);
        case ToolkitType::TOOLKIT_SURVIVAL:
            return SurvivalTC(cost);
        case ToolkitType::TOOLKIT_STAR_EATER:
            return StarEaterTC(cost);
        case ToolkitType::TOOLKIT_IMMORTAL_SNAKE:
            return ImmortalSnakeTC(cost);
        case ToolkitType::TOOLKIT_STAR_FRAGMENT_EATER:
            return StarFragmentEaterTC(cost);
    }
}

// Only compares; no scoin is taken here. Having exactly the cost is enough. On a shortfall it also
// opens the popup that suggests getting more, so callers just return on false: with 30 scoin and a
// cost of 50, the popup is given 20.
bool ToolkitManager::CheckSCoin(int cost) {
    const int scoin = UserData::Instance().Scoin();
    if (scoin >= cost) return true;
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopupSuggestScoin(cost - scoin, false, InsufficientType::Toolkit);
    return false;
}

void ToolkitManager::ShowPopupUseFail(const std::string& title, const std::string& text) {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopupNotification(title, text);
}

// Resumes by clicking the menu button through the event system, so the button's own handler does
// the work. It doesn't test whether the game is paused; that is up to the caller.
void ToolkitManager::UnPauseGame() {
    engine::GameObject* menu = scene().FindWithTag(Settings::MenuButtonTag);
    auto* events = scene().FindObjectOfType<engine::EventSystem>();
    if (menu && events) events->Click(*menu);
}

// Dragging changes nothing on the board: this and OnToolkitFinishDrag only log.
void ToolkitManager::OnToolkitDraging(ToolkitType type, engine::Vec2 position) {
    engine::Log::Info("Draging tookit: " + NameOf(type) + " at " + PointText(position));
}

void ToolkitManager::OnToolkitFinishDrag(ToolkitType type, engine::Vec2 position) {
    engine::Log::Info("Place a tookit: " + NameOf(type) + " at " + PointText(position));
}

// The effect isn't run here but passed on to the popup. Without enough scoin, or without a popup
// manager, it is dropped and nothing happens on the board.
void ToolkitManager::Offer(ToolkitType type, int cost, Effect effect) {
    if (!CheckSCoin(cost)) return;
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopupToolkitConfirm(cost, type, std::move(effect));
}

// Repeats are kept, so a toolkit bought twice has two entries.
void ToolkitManager::NoteUsed(ToolkitType type, int cost) {
    used_.push_back({type, cost});
}

// Called from inside the effects, so a popup that is cancelled reports no purchase.
void ToolkitManager::Report(ToolkitType type, int cost) const {
    if (Analytics* analytics = Analytics::Instance())
        analytics->LogEvent(Analytics::Purchase, Analytics::PurchaseTypeToolkit,
                            AnalyticsLabelOf(type), cost);
}

// ---- The nine toolkits -----------------------------------------------------

void ToolkitManager::ReverseFoodTC(int cost) {
    // The popup and the delayed call may outlive this manager. Capturing a Ref instead of the bare
    // pointer lets each closure find out and stop.
    engine::Ref<ToolkitManager> self(this);
    Offer(ToolkitType::TOOLKIT_REVERSE_FOOD, cost, [self, cost] {
        if (!self) return;
        BoardElement::PlaySound(SoundID::GetRevert);
        self->engine().tweens().DelayedCall(kDelayedEffectSeconds, [self] {
            if (!self) return;
            // This toggles the side instead of setting it, so a second use turns the snake's taps
            // back to the first side.
            if (Common* common = Common::ShareInstance())
                common->isTurnRight = !common->isTurnRight;
            PlaceAtHead(self->scene(), Settings::ReverseFoodEffectPool);
            BoardElement::PlaySound(SoundID::GetRevert);
        });
        self->Report(ToolkitType::TOOLKIT_REVERSE_FOOD, cost);
    });
}

void ToolkitManager::ShieldTC(int cost) {
    // Tested on the tap, before the popup opens, so a player who already has a helmet is never
    // asked to confirm.
    const Common* common = Common::ShareInstance();
    if (common && common->isHaveHelmet)
        return ShowPopupUseFail("Shield", "You already have shield.");
    engine::Ref<ToolkitManager> self(this);
    Offer(ToolkitType::TOOLKIT_SHIELD, cost, [self, cost] {
        if (!self) return;
        BoardElement::PlaySound(SoundID::GetShield);
        self->engine().tweens().DelayedCall(kDelayedEffectSeconds, [self] {
            if (!self) return;
            // The helmet is given together with the particles and the second sound,
            // kDelayedEffectSeconds after the confirmation, not at the moment of confirming.
            if (Common* common = Common::ShareInstance()) common->isHaveHelmet = true;
            PlaceAtHead(self->scene(), Settings::ShieldParticleEffectPool);
            BoardElement::PlaySound(SoundID::GetShield);
        });
        self->Report(ToolkitType::TOOLKIT_SHIELD, cost);
    });
}

// Doesn't go through Offer, because it needs the popup manager again for the tutorial hint at the
// end. The scoin is tested before the monsters are looked for, so a player short of both sees the
// scoin popup.
void ToolkitManager::MonsterHunterTC(int cost) {
    if (!CheckSCoin(cost)) return;
    std::vector<engine::Ref<engine::GameObject>> monsters;
    // Monsters are spread over four tags, so a new kind with its own tag must be added here to be
    // hunted.
    for (const std::string* tag : {&Settings::MonsterTag, &Settings::MonsterCircleTag,
                                   &Settings::MonsterPathTag, &Settings::MonsterFishTag})
        for (engine::GameObject* monster : scene().FindGameObjectsWithTag(*tag))
            monsters.emplace_back(monster);
    if (monsters.empty())
        return ShowPopupUseFail("Monster Hunter", "Don't have any Monster to kill.");
    engine::Ref<ToolkitManager> self(this);
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    popups->OpenPopupToolkitConfirm(
        cost, ToolkitType::TOOLKIT_MONSTER_HUNTER, [self, cost, monsters] {
            if (!self) return;
            engine::Engine& engine = self->engine();
            // The choice is made on confirming, from the monsters found at the tap. The index
            // relies on Range leaving out its upper bound: three monsters give 0, 1 or 2.
            const engine::Ref<engine::GameObject> chosen = monsters[static_cast<std::size_t>(
                engine.random().Range(0, static_cast<int>(monsters.size())))];
            // Brings the root clock to a stop for the kill; the inner delayed call below starts it
            // again.
            if (engine::GlobalClock* root = engine.clocks().Get(GameClocks::Root))
                root->LerpTimeScale(0, kHunterStopSeconds);
            BoardElement::PlaySound(SoundID::MonsterDie);
            // Counted from the confirmation: the clock has stopped at 0.3 s, the kill effect plays
            // at 0.5 s, and at 1.5 s the monster is switched off and the clock runs again. The Ref
            // to the monster is tested at both steps, as it may be gone by then; the clock is
            // restored either way.
            engine.tweens().DelayedCall(kDelayedEffectSeconds, [self, chosen] {
                if (!self) return;
                if (chosen)
                    BoardElement::TakeEffect(Settings::KillMonsterEffectPool,
                                             chosen->transform().position());
                self->engine().tweens().DelayedCall(kHunterKillSeconds, [self, chosen] {
                    if (!self) return;
                    if (chosen) chosen->SetActive(false);
                    if (engine::GlobalClock* root = self->engine().clocks().Get(GameClocks::Root))
                        root->SetLocalTimeScale(1);
                });
            });
            self->Report(ToolkitType::TOOLKIT_MONSTER_HUNTER, cost);
        });
    // Until the toolkit tutorial is completed, the arrow in the panel gives way to the hint on the
    // confirm popup. This comes after the popup was opened, since the hint belongs to it.
    if (!UserData::Instance().CompleteToolkitTutorial())
        if (engine::GameObject* tutorial = scene().Find(Settings::ToolkitTutorial)) {
            tutorial->SetActive(false);
            popups->ShowToolkitConfirmTutorial(true);
        }
}

void ToolkitManager::TimeFreezeTC(int cost) {
    engine::Ref<ToolkitManager> self(this);
    Offer(ToolkitType::TOOLKIT_TIME_FREEZE, cost, [self, cost] {
        if (!self) return;
        // Only the monster clock is slowed to 0, so objects that follow other clocks aren't
        // stopped by it.
        if (engine::GlobalClock* monster = self->engine().clocks().Get(GameClocks::Monster))
            monster->LerpTimeScale(0, kClockLerpSeconds);
        if (self->Overlay(FreezeEffect)) {
            self->ShowOverlay(FreezeEffect);
            BoardElement::PlaySound(SoundID::Success);
        }
        // Starts the countdown that brings the monsters back to full speed. It begins now, so the
        // kClockLerpSeconds spent slowing down count as part of the duration.
        self->StartRoutine(
            self->ReturnToDefaultTime(GameClocks::Monster, Settings::TimeFreezeDuration));
        self->Report(ToolkitType::TOOLKIT_TIME_FREEZE, cost);
    });
}

void ToolkitManager::TimeSlowTC(int cost) {
    engine::Ref<ToolkitManager> self(this);
    Offer(ToolkitType::TOOLKIT_TIME_SLOW, cost, [self, cost] {
        if (!self) return;
        // Works like the freeze, but stops at TimeSlowScale instead of 0, and ends through the
        // same routine.
        if (engine::GlobalClock* monster = self->engine().clocks().Get(GameClocks::Monster))
            monster->LerpTimeScale(Settings::TimeSlowScale, kClockLerpSeconds);
        self->ShowOverlay(SlowEffect);
        self->StartRoutine(
            self->ReturnToDefaultTime(GameClocks::Monster, Settings::TimeSlowDuration));
        BoardElement::PlaySound(SoundID::Success);
        self->Report(ToolkitType::TOOLKIT_TIME_SLOW, cost);
    });
}

void ToolkitManager::SurvivalTC(int cost) {
    const Common* common = Common::ShareInstance();
    if (common && common->isSurvivalSnake)
        return ShowPopupUseFail("Survival Snake", "You already use this.");
    engine::Ref<ToolkitManager> self(this);
    Offer(ToolkitType::TOOLKIT_SURVIVAL, cost, [self, cost] {
        if (!self) return;
        // Raising this flag is the whole effect; no countdown is started to lower it again.
        if (Common* common = Common::ShareInstance()) common->isSurvivalSnake = true;
        BoardElement::PlaySound(SoundID::Success);
        self->Report(ToolkitType::TOOLKIT_SURVIVAL, cost);
    });
}

void ToolkitManager::StarEaterTC(int cost) {
    const Common* common = Common::ShareInstance();
    if (common && common->star > 0)
        return ShowPopupUseFail("Star Eater", "Can only use if you don't have any Golden Star.");
    // Looks for a star before offering, because the effect eats one that is already on the board.
    if (!scene().FindWithTag(Settings::StarTag))
        return ShowPopupUseFail("Star Eater", NoStarMessage);
    engine::Ref<ToolkitManager> self(this);
    Offer(ToolkitType::TOOLKIT_STAR_EATER, cost, [self, cost] {
        if (self) self->EatRandom(Settings::StarTag, ToolkitType::TOOLKIT_STAR_EATER, cost);
    });
}

void ToolkitManager::ImmortalSnakeTC(int cost) {
    const Common* common = Common::ShareInstance();
    // Refusing while the flag is up also keeps a second countdown from starting beside the first,
    // which would end the later use early.
    if (common && common->isImmortal)
        return ShowPopupUseFail("Immortal Snake", "You already use this.");
    engine::Ref<ToolkitManager> self(this);
    Offer(ToolkitType::TOOLKIT_IMMORTAL_SNAKE, cost, [self, cost] {
        if (!self) return;
        if (Common* common = Common::ShareInstance()) common->isImmortal = true;
        self->ShowOverlay(ImmortalEffect);
        self->StartRoutine(self->ResetImmortal());
        BoardElement::PlaySound(SoundID::Success);
        self->Report(ToolkitType::TOOLKIT_IMMORTAL_SNAKE, cost);
    });
}

void ToolkitManager::StarFragmentEaterTC(int cost) {
    const Common* common = Common::ShareInstance();
    if (common && common->starfragments > 3)
        return ShowPopupUseFail("Star Fragment Eater",
                                "Can only use if you don't have any Golden Star.");
    if (!scene().FindWithTag(Settings::StarFragmentTag))
        return ShowPopupUseFail("Star Fragment Eater", NoStarFragmentMessage);
    engine::Ref<ToolkitManager> self(this);
    Offer(ToolkitType::TOOLKIT_STAR_FRAGMENT_EATER, cost, [self, cost] {
        if (self)
            self->EatRandom(Settings::StarFragmentTag, ToolkitType::TOOLKIT_STAR_FRAGMENT_EATER,
                            cost);
    });
}

void ToolkitManager::EatRandom(const std::string& tag, ToolkitType type, int cost) {
    // Searches again instead of using what was seen at the tap, since pieces may have come or gone
    // while the popup was open.
    const std::vector<engine::GameObject*> pieces = scene().FindGameObjectsWithTag(tag);
    if (!pieces.empty()) {
        engine::GameObject& piece = *pieces[static_cast<std::size_t>(
            engine().random().Range(0, static_cast<int>(pieces.size())))];
        // Both toolkits share this method, so the piece is asked for each kind of controller and
        // the one it has does the eating.
        if (auto* star = piece.GetComponent<StarController>()) star->EatStar();
        if (auto* fragment = piece.GetComponent<StarFragmentController>()) fragment->EatStar();
    }
    BoardElement::PlaySound(SoundID::GetStar);
    Report(type, cost);
}

// ---- Overlays and countdowns -----------------------------------------------

engine::GameObject* ToolkitManager::Overlay(const std::string& name) const {
    // Goes through the canvas on each call and keeps no pointer. FindInChildren has to find
    // inactive objects too, because CloseOverlay leaves the overlays switched off.
    engine::GameObject* canvas = scene().Find(MainGameCanvas);
    return canvas ? SceneObjectHelper::FindInChildren(*canvas, name) : nullptr;
}

void ToolkitManager::ShowOverlay(const std::string& name) {
    engine::GameObject* overlay = Overlay(name);
    if (!overlay) return;
    overlay->SetActive(true);
    // Stops a close that is still running, which would otherwise pull the scale the other way.
    engine().tweens().KillTarget(*overlay);
    engine().tweens().Scale(*overlay, kOverlayShown, kOverlaySeconds);
}

void ToolkitManager::CloseOverlay(const std::string& name) {
    engine::GameObject* overlay = Overlay(name);
    if (!overlay) return;
    // The overlay is switched off only after kOverlaySeconds, and it may be destroyed before that,
    // so the callback holds a Ref and not the raw pointer.
    engine::Ref<engine::GameObject> kept(overlay);
    engine().tweens().KillTarget(*overlay);
    engine().tweens().Scale(*overlay, kOverlayHidden, kOverlaySeconds).OnComplete([kept] {
        if (kept) kept->SetActive(false);
    });
}

// Sets the scale directly, without the lerp that ReturnToDefaultTime uses. Overlays, the helmet,
// the survival flag and countdowns already running are left as they are.
void ToolkitManager::ResetToolkitLife() {
    if (engine::GlobalClock* monster = engine().clocks().Get(GameClocks::Monster))
        monster->SetLocalTimeScale(1);
    if (Common* common = Common::ShareInstance()) common->isImmortal = false;
}

// The clock's name is taken by value on purpose: a coroutine copies it into its own frame, while a
// reference could be left dangling once the caller returns during the wait.
engine::Routine ToolkitManager::ReturnToDefaultTime(std::string clock, float delay) {
    co_await engine::WaitForSeconds{delay};
    // The routine isn't told whether freeze or slow started it, so it closes both overlays.
    CloseOverlay(FreezeEffect);
    CloseOverlay(SlowEffect);
    if (engine::GlobalClock* global = engine().clocks().Get(clock))
        global->LerpTimeScale(1, kClockLerpSeconds);
}

engine::Routine ToolkitManager::ResetImmortal() {
    co_await engine::WaitForSeconds{static_cast<float>(Settings::ImmortalDuration)};
    // Immortality ends in this same step, while the overlay still takes kOverlaySeconds to leave,
    // so the snake can already die while the last of it is on screen.
    CloseOverlay(ImmortalEffect);
    if (Common* common = Common::ShareInstance()) common->isImmortal = false;
}

}  // namespace taptail
