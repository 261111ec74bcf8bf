#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace taptail {

// The manager of the endless survival board, in place of the level's: the
// snake starts in the middle of the screen facing up and grows on the
// wandering food until it crashes or fills the board. There are no lives:
// a crash ends the run with the game-over popup, whose replay starts a new
// run here (ResetGame) instead of loading the scene again. The player
// record keeps the best score of a run and nothing else of it.
class GameManagerSurvival : public GameManager {
  public:
    engine::Ref<engine::GameObject> midSegment;
    engine::Ref<engine::GameObject> lastSegment;
    // One snake template per skin, by the selected skin index (the first
    // serves a skin without its own).
    std::vector<engine::Prefab> snakeHolderList;
    // True once the run ended because no free place for the food was left.
    bool isBoardFull = false;
    // The HUD's best score, kept up to date.
    engine::Ref<engine::Text> bestScoreText;

    GameManagerSurvival();

    static GameManagerSurvival* Instance();

    void ReduceLife() override;
    void OnGameOver() override;
    // A new run: three pieces in the middle, score 0, taps turning right.
    void ResetGame() override;
    // The food found no free place: the run ends as a win.
    void OnBoardFull();
    // The behind-offset of a piece turned by the rotation.
    static engine::Vec3 GetParentDirection(float rotationZ);

  protected:
    void Start() override;
    void Update() override {}

  private:
    // Head at (0, 0.3) facing up, the segments 0.3 and 0.6 below it.
    void LayOutSnake();
    void RecordBestScore();
    void ShowBestScore();
};

}  // namespace taptail
