#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace taptail {

class Common;
class EndPointController;
class FemaleStartPointController;
class StartPointController;
class UserData;

// Runs one normal level from its scene load until it is won or lost: builds
// the snake at the start point, plays the opening transition, opens the end
// point once a star is held, and turns lost lives and the completion into
// their consequences (popups, results, energy, ads). Board elements reach
// it through Instance().
class GameManager : public engine::Behaviour {
  public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    static inline const std::string DiedSnakePool = "DiedSnake";
    // No reset is taken this soon after a loss, so the tap that comes with
    // the crash does not put the board back at once.
    static constexpr float kResetGuardSeconds = 0.5f;

    float lastTimeDie = 0;
    engine::Ref<engine::GameObject> snakeGhost;
    engine::Ref<StartPointController> startPoint;
    engine::Ref<EndPointController> endPoint;
    // The second snake's start point, on two-snake boards.
    engine::Ref<FemaleStartPointController> femaleStartPoint;
    engine::Ref<engine::GameObject> snakeHead;
    // The head whose crash is being reported, when the reporter names it;
    // the player's otherwise. The crash's ghost and face go to it.
    engine::Ref<engine::GameObject> crashedHead;

    // Templates; the defaults serve boards that do not author their own.
    engine::Prefab snakeHolder;
    engine::Prefab startTransitionPref;
    engine::Prefab starFragmentPref;
    // Optional: an effect that removes itself, made at every reset.
    engine::Prefab resetEffectPref;
    std::string starSprite = "HUD/Star";
    std::string starOutlineSprite = "HUD/StarOutline";

    // Gathered by tag at level start, while all of them are active.
    ObjectList foodList, reverseFoodList, starList, starFragmentList, rockList, smallRockList,
        helmetList, monsterList, monsterCircleList, monsterPathList, monsterFishList,
        gateCornerList, gateCornerRemoteList, starUIs, starFragmentUIs;
    ObjectList snakeCornerList;
    ObjectList starEffectList;

    GameManager();
    ~GameManager() override = default;

    // The level's manager, or null outside a level.
    static GameManager* Instance() { return instance_.Get(); }

    // A life is lost: the run stops (once per stop) and, without survival,
    // the level is over.
    virtual void ReduceLife();
    virtual void OnGameOver();
    void OnMapCompleted();
    // Puts the whole board back after a lost life (survival play).
    virtual void ResetGame();
    // Three fragments fly from their HUD slots into the next star slot.
    void CompileStarFragment();
    // Toggles the snake's clock between normal and double speed.
    void SlowMonster();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    void StopCornerAnim();
    void PlayLevelMusic();
    float Now() const;

  private:
    void GatherBoard();
    void OpenEndPoint();
    // The one-time hint after a first crash, on the board that carries it.
    void ShowDeathHint(const UserData& record);
    void CountLevelEndForAds();
    void ResetStartAndEndPoints(const Common& common);
    void RestoreBoardPieces();
    void ResetMovingPieces();
    void ResetBoosterEffects(Common& common);

    static inline engine::Ref<GameManager> instance_;
};

}  // namespace taptail
