#include "game/core/GameManager.h"

#include <initializer_list>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/ads/Analytics.h"
#include "game/ads/FaceBookAds.h"
#include "game/board/BoardElement.h"
#include "game/board/EdiblePiece.h"
#include "game/board/EndPointController.h"
#include "game/board/FemaleStartPointController.h"
#include "game/board/StartPointController.h"
#include "game/boosters/GameClocks.h"
#include "game/boosters/ToolkitManager.h"
#include "game/core/BoardResetHooks.h"
#include "game/core/Common.h"
#include "game/core/LevelFlowTemplates.h"
#include "game/core/LevelOpening.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeTemplates.h"
#include "game/progress/MapManager.h"
#include "game/progress/StatsManager.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SoundManager.h"
#include "game/tutorials/LevelTutorials.h"
#include "game/util/ObjectPool.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

// Survival: every fifth lost life on the later levels shows an interstitial.
constexpr int kLivesPerInterstitial = 5;
constexpr int kLastLevelWithoutLifeAds = 9;
// Ads: every third level end shows an interstitial.
constexpr int kLevelEndsPerInterstitial = 3;
// Star fragments fly into their star slot.
constexpr float kFragmentShakeSeconds = 0.5f;
constexpr float kFragmentShakeStrength = 0.1f;
constexpr float kFragmentFlySeconds = 0.5f;
constexpr float kSnakeClockSeconds = 0.5f;
constexpr engine::Vec3 kBoosterEffectScale{2, 2, 0};

const std::string kFreezeEffect = "FreezeEffect";
const std::string kImmortalEffect = "ImmortalEffect";
const std::string kSlowEffect = "SlowEffect";

// Every component of the objects that implements the hook.
template <class Hook>
void CallOnEach(const GameManager::ObjectList& objects, void (Hook::*hook)()) {
    // The stored lists can outlive their objects, so each entry is tested. One object may carry
    // several components with the hook, and each of them is called.
    for (const auto& object : objects)
        if (object)
            for (Hook* piece : object->GetComponents<Hook>()) (piece->*hook)();
}

// Returns a snapshot: objects tagged or created later are not in it, and later changes to the
// scene do not reorder it.
GameManager::ObjectList FindAllWithTag(const engine::Scene& scene, const std::string& tag) {
    GameManager::ObjectList objects;
    for (engine::GameObject* object : scene.FindGameObjectsWithTag(tag))
        objects.emplace_back(object);
    return objects;
}

void SetActiveAll(const GameManager::ObjectList& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

// The HUD slot of the star count, if the count names one (1 to 3).
engine::Image* StarSlot(const engine::Scene& scene) {
    const Common* common = Common::ShareInstance();
    const int star = common ? common->star : 0;
    if (star < 1 || star > Settings::NumStarLimit) return nullptr;
    // The index is star - 1, so a count of 1 picks StarUI1 and 3 picks StarUI3. Raising
    // Settings::NumStarLimit needs a matching entry here, or the index runs past the array.
    const std::string* names[] = {&Settings::StarUI1, &Settings::StarUI2, &Settings::StarUI3};
    engine::GameObject* slot = scene.Find(*names[star - 1]);
    return slot ? slot->GetComponent<engine::Image>() : nullptr;
}

int CurrentLevel() {
    MapManager* map = MapManager::Instance();
    // Without a map manager the level reads as 0, which keeps the interstitial for lost lives off.
    return map ? map->currentLevelPlayed : 0;
}

}  // namespace

GameManager::GameManager()
    : snakeHolder(SnakeTemplates::SnakeHolder()),
      startTransitionPref(LevelFlowTemplates::StartTransition()),
      starFragmentPref(LevelFlowTemplates::StarFragment()) {}

void GameManager::Awake() {
    if (!instance_) instance_ = this;
}

float GameManager::Now() const {
    return static_cast<float>(engine().time().time);
}

// ---- Level start -----------------------------------------------------------

void GameManager::Start() {
    LevelOpening::FindStartAndEndPoints(scene(), startPoint, endPoint);
    // Only two-snake boards have one.
    if (engine::GameObject* female = scene().FindWithTag(Settings::FemaleStartPointTag))
        femaleStartPoint = female->GetComponent<FemaleStartPointController>();
    // The snake has to exist before the start point collects its pieces and puts them in place,
    // and before the head is looked up for the transition.
    LevelOpening::CreateSnake(scene(), snakeHolder, true);
    if (startPoint) {
        startPoint->FindSnakeElement();
        startPoint->ReturnPosition();
    }
    // A head that is already set is kept; the scene is searched only when there is none.
    if (!snakeHead)
        if (MySnake* player = MySnake::InScene(scene())) snakeHead = &player->gameObject();
    LevelOpening::PlayTransition(engine(), startTransitionPref, snakeHead.Get());
    GatherBoard();
    if (auto* popups = PopupManager::Instance()) popups->ShowTapToPlay();
    PlayLevelMusic();
}

void GameManager::PlayLevelMusic() {
    if (auto* sound = SoundManager::Instance())
        sound->PlayRandomMusic(
            {SoundID::MainGame1, SoundID::MainGame2, SoundID::MainGame3, SoundID::MainGame4});
}

// Has to run before play begins. A tag search finds active objects, so searching at reset time
// would miss the very pieces that must come back.
void GameManager::GatherBoard() {
    // A new kind of piece needs a row here and also a step in RestoreBoardPieces or
    // ResetMovingPieces; being listed alone does not bring it back.
    const std::pair<ObjectList*, const std::string*> lists[] = {
        {&foodList, &Settings::FoodTag},
        {&reverseFoodList, &Settings::ReverseFoodTag},
        {&starList, &Settings::StarTag},
        {&starFragmentList, &Settings::StarFragmentTag},
        {&rockList, &Settings::RockTag},
        {&smallRockList, &Settings::SmallRockTag},
        {&helmetList, &Settings::HelmetTag},
        {&monsterList, &Settings::MonsterTag},
        {&monsterCircleList, &Settings::MonsterCircleTag},
        {&monsterPathList, &Settings::MonsterPathTag},
        {&monsterFishList, &Settings::MonsterFishTag},
        {&gateCornerList, &Settings::GateCornerTag},
        {&gateCornerRemoteList, &Settings::GateCornerRemoteTag},
        {&starUIs, &Settings::StarUITag},
        {&starFragmentUIs, &Settings::StarFragmentUITag},
    };
    for (const auto& [list, tag] : lists) *list = FindAllWithTag(scene(), *tag);
}

// ---- Every frame -----------------------------------------------------------

void GameManager::Update() {
    Common* common = Common::ShareInstance();
    // The flag is raised before the call, so the end point opens on the first frame with a star
    // and not again on the frames after it, until the flag is cleared.
    if (common && !common->isEndPointOpening && common->star > 0) {
        common->isEndPointOpening = true;
        OpenEndPoint();
    }
}

void GameManager::OpenEndPoint() {
    if (engine::GameObject* end = scene().FindWithTag(Settings::EndPointTag))
        SceneObjectHelper::SetAnimatorTrigger(
            SceneObjectHelper::FindInChildren(*end, Settings::EndPointCover),
            Settings::DestroyEndPointCoverTrigger);
    if (endPoint) endPoint->PlayOpenFX();
}

// ---- Losing and winning ----------------------------------------------------

void GameManager::ReduceLife() {
    Common* common = Common::ShareInstance();
    // A crash may name its own head, as on a board with two snakes; otherwise the player's head is
    // used.
    engine::GameObject* head = crashedHead ? crashedHead.Get() : snakeHead.Get();
    // Cleared before the early return below, so a head named for an ignored crash cannot be taken
    // for the next one.
    crashedHead.Reset();
    // isCantMove doubles as the mark of a crash in progress: a second hit before it is cleared
    // costs no further life.
    if (!common || common->isCantMove) return;
    common->isCantMove = true;
    common->teleportCount = 0;
    UserData& record = UserData::Instance();
    record.SetDied(record.Died() + 1);
    record.Save();
    StopCornerAnim();
    // The count goes up with each crash, so it holds lives lost, not lives left. It is raised
    // before the test below, which makes the fifth loss from zero read 5 and match.
    common->life += 1;
    if (CurrentLevel() > kLastLevelWithoutLifeAds && common->life % kLivesPerInterstitial == 0)
        if (auto* ads = FaceBookAds::Instance()) ads->ShowInterstitial();

    // Kept so that ResetGame can hand the ghost back to the pool.
    snakeGhost = LevelOpening::Crash(engine(), head);
    // Starts the waiting time that ResetGame checks.
    lastTimeDie = Now();
    BoardElement::PlaySound(SoundID::SnakeDamage);
    BoardElement::PlaySound(SoundID::Punch);
    // Shown for every crash, then hidden again by OnGameOver when the run is not a survival one.
    // Moving this below that call would leave the prompt up over the game over popup.
    if (auto* popups = PopupManager::Instance()) popups->ShowTapToReturn();
    if (!common->isSurvivalSnake) {
        OnGameOver();
        BoardElement::PlaySound(SoundID::LoseGame);
    }
    ShowDeathHint(record);
}

void GameManager::ShowDeathHint(const UserData& record) {
    // Either flag is enough to suppress the hint: the tutorial phase is complete, or the hint has
    // been recorded as shown.
    if (record.CompleteTutorialPhase1_2() || record.WasShowDied()) return;
    if (engine::GameObject* trigger = scene().Find(Level3TutorialDied::kObjectName))
        if (auto* hint = trigger->GetComponent<Level3TutorialDied>()) hint->Show();
}

void GameManager::OnGameOver() {
    // From here on OnMapCompleted refuses to run, and the menu keys in GUIController are ignored.
    if (Common* common = Common::ShareInstance()) common->isGameOver = true;
    engine::Log::Info("game over");
    if (auto* popups = PopupManager::Instance()) {
        popups->OpenPopupGameOver();
        popups->HideTapToReturn();
    }
    CountLevelEndForAds();
    if (auto* analytics = Analytics::Instance())
        analytics->LogLevel(CurrentLevel(), LogLevelType::Lose);
}

void GameManager::OnMapCompleted() {
    Common* common = Common::ShareInstance();
    // A level ends once: a second report must not pay the bonus or record again.
    if (!common || common->isMapCompleted || common->isGameOver) return;
    common->isMapCompleted = true;
    CountLevelEndForAds();
    StopCornerAnim();
    if (auto* popups = PopupManager::Instance()) popups->OpenPopupFinishLevel();
    // The bonus is the life count times LifeScore. It has to be added before FinishLevel, which is
    // given the final score.
    common->score += common->life * Settings::LifeScore;
    if (auto* stats = StatsManager::Instance()) stats->IncreaseEnergy(1);
    if (auto* map = MapManager::Instance()) map->FinishLevel(common->score, common->star);
    // Even levels ask for an interstitial here on their own, apart from the running count in
    // CountLevelEndForAds.
    if (CurrentLevel() % 2 == 0)
        if (auto* ads = FaceBookAds::Instance()) ads->ShowInterstitial();
    BoardElement::PlaySound(SoundID::WinGame);
}

void GameManager::CountLevelEndForAds() {
    FaceBookAds* ads = FaceBookAds::Instance();
    if (!ads) return;
    // Wins and losses share one count, kept on the ads object. From 0 the first end makes it 1,
    // the second 2, and the third sets it back to 0 and shows the interstitial.
    if (ads->gameovercount < kLevelEndsPerInterstitial - 1) {
        ++ads->gameovercount;
        return;
    }
    ads->gameovercount = 0;
    ads->ShowInterstitial();
}

// Freezes the corner markers where they are and remembers them; ResetGame destroys the ones listed
// here. The list is built afresh on each call, so its entries need no null test in the loop below.
void GameManager::StopCornerAnim() {
    snakeCornerList = FindAllWithTag(scene(), Settings::SnakeCorner);
    for (const auto& corner : snakeCornerList)
        if (auto* animator = corner->GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

// ---- Board reset -----------------------------------------------------------

void GameManager::ResetGame() {
    Common* common = Common::ShareInstance();
    if (!common || Now() - lastTimeDie < kResetGuardSeconds) return;
    if (snakeHead) {
        if (auto* snake = snakeHead->GetComponent<MySnake>()) snake->ResetSnake();
        SceneObjectHelper::SetAnimatorTrigger(snakeHead.Get(), Settings::SnakeResetTrigger);
    }
    common->ResetRun();
    common->foodEat = 0;
    // A snake lost while resting in a tussock would otherwise stand still
    // at the start point until a second tap.
    common->isInTussock = false;
    if (auto* popups = PopupManager::Instance()) popups->ShowTapToPlay();
    ResetStartAndEndPoints(*common);
    if (snakeGhost) {
        if (ObjectPool* pool = ObjectPool::instance()) pool->PoolObject(*snakeGhost);
        snakeGhost.Reset();
    }
    for (const auto& corner : snakeCornerList)
        if (corner) scene().Destroy(*corner);
    snakeCornerList.clear();
    RestoreBoardPieces();
    ResetMovingPieces();
    ResetBoosterEffects(*common);
    if (auto* popups = PopupManager::Instance()) popups->HideTapToReturn();
}

void GameManager::ResetStartAndEndPoints(const Common& common) {
    if (startPoint) {
        startPoint->Reopen();
        startPoint->ReturnPosition();
    }
    if (femaleStartPoint) femaleStartPoint->ResetFemaleSnake();
    if (common.isFreeStyleTutorial || !endPoint) return;
    SceneObjectHelper::SetAnimatorTrigger(
        SceneObjectHelper::FindInChildren(endPoint->gameObject(), Settings::EndPointCover),
        Settings::ResetEndPointCoverTrigger);
    endPoint->ResetFX();
}

void GameManager::RestoreBoardPieces() {
    // Food goes through ResetFood instead of plain activation because being active is not its
    // whole state: reverse food also has an isEaten flag.
    for (const ObjectList* foods : {&foodList, &reverseFoodList})
        for (const auto& food : *foods)
            if (food)
                if (auto* piece = food->GetComponent<EdiblePiece>()) piece->ResetFood();
    for (const ObjectList* pieces :
         {&starList, &starFragmentList, &rockList, &smallRockList, &helmetList})
        SetActiveAll(*pieces, true);
    // Collected stars show in these slots as starSprite, put there by CompileStarFragment; the
    // outline marks them empty again. The fragment slots below have no outline and are simply
    // switched off.
    for (const auto& slot : starUIs)
        if (slot)
            if (auto* image = slot->GetComponent<engine::Image>())
                image->sprite = starOutlineSprite;
    for (const auto& slot : starFragmentUIs)
        if (slot)
            if (auto* image = slot->GetComponent<engine::Image>()) image->enabled = false;
}

void GameManager::ResetMovingPieces() {
    // The pieces are reached through their reset interfaces, so a new kind of monster or gate
    // joins the reset by implementing the hook and carrying a listed tag.
    for (const ObjectList* monsters :
         {&monsterList, &monsterCircleList, &monsterPathList, &monsterFishList})
        CallOnEach(*monsters, &ResettableMonster::ResetMonster);
    CallOnEach(gateCornerList, &ResettableGate::ResetGate);
    CallOnEach(gateCornerRemoteList, &ResettableGateRemote::ResetRemote);
    // Star effects are looked up now, not at level start, because what matters is the ones present
    // at the moment of reset.
    starEffectList = FindAllWithTag(scene(), Settings::StarEffectTag);
    for (const auto& effect : starEffectList) scene().Destroy(*effect);
    for (const std::string* tag : {&Settings::TeleportA, &Settings::TeleportB})
        CallOnEach(FindAllWithTag(scene(), *tag), &TeleportEffect::DisableEffect);
}

void GameManager::ResetBoosterEffects(Common& common) {
    if (auto* toolkits = ToolkitManager::Instance()) toolkits->ResetToolkitLife();
    // The effect is placed at the start point, so without one it is skipped along with its
    // template.
    if (resetEffectPref.valid() && startPoint)
        scene().Instantiate(resetEffectPref, startPoint->transform().position(), 0);
    if (engine::GameObject* freeze = scene().Find(kFreezeEffect))
        freeze->transform().SetLocalScale(kBoosterEffectScale);
    // The flag and the effect's scale are separate: resetting the scale below would not end
    // immortality by itself.
    common.isImmortal = false;
    for (const std::string* name : {&kImmortalEffect, &kSlowEffect})
        if (engine::GameObject* effect = scene().Find(*name))
            effect->transform().SetLocalScale(kBoosterEffectScale);
}

// ---- HUD and clocks --------------------------------------------------------

void GameManager::CompileStarFragment() {
    const engine::Camera* camera = engine().mainCamera();
    if (!camera) {
        engine::Log::Error("GameManager: no main camera for the star fragments");
        return;
    }
    engine::TweenManager& tweens = engine().tweens();
    std::vector<engine::Ref<engine::GameObject>> flyers;
    for (const std::string* name :
         {&Settings::StarFragmentUI1, &Settings::StarFragmentUI2, &Settings::StarFragmentUI3}) {
        engine::GameObject* slot = scene().Find(*name);
        engine::Image* image = slot ? slot->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        image->enabled = false;
        if (starFragmentPref.valid())
            flyers.emplace_back(&scene().Instantiate(
                starFragmentPref, camera->ScreenToWorldPoint(image->screenPosition), 0));
    }
    if (flyers.empty()) return;

    engine::Image* target = StarSlot(scene());
    engine::Vec3 destination =
        target ? camera->ScreenToWorldPoint(target->screenPosition) : engine::Vec3{};
    destination.z = 0;

    // The three move as one: each step starts together, the flight after the shake.
    engine::Sequence& sequence = tweens.CreateSequence();
    auto together = [&sequence](engine::Tween& tween, bool first) {
        if (first)
            sequence.Append(tween);
        else
            sequence.Join(tween);
    };
    for (std::size_t i = 0; i < flyers.size(); ++i)
        together(
            tweens.ShakePosition(*flyers[i], kFragmentShakeSeconds, {kFragmentShakeStrength, 0, 0}),
            i == 0);
    for (std::size_t i = 0; i < flyers.size(); ++i)
        together(tweens.Move(*flyers[i], destination, kFragmentFlySeconds)
                     .SetEase(engine::Ease::OutSine),
                 i == 0);
    const std::string sprite = starSprite;
    sequence.OnComplete([flyers, sprite] {
        for (const auto& flyer : flyers)
            if (flyer) flyer->scene().Destroy(*flyer);
        // Read on arrival: a board reset meanwhile leaves the slots empty.
        if (engine::Engine* engine = engine::Engine::Current())
            if (engine::Image* slot = StarSlot(engine->scene())) slot->sprite = sprite;
    });
}

void GameManager::SlowMonster() {
    engine::GlobalClock* snake = engine().clocks().Get(GameClocks::Snake);
    if (!snake) return;
    // Acts as a switch on the snake's clock, the one sprint drives as well: from exactly 1 it
    // heads for 2, from any other scale back to 1. A call during the climb, say at 1.3, therefore
    // turns it around.
    snake->LerpTimeScale(snake->localTimeScale() != 1 ? 1.0f : 2.0f, kSnakeClockSeconds, true);
    engine::Log::Info("ABC");
}

}  // namespace taptail
