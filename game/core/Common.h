#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace taptail {

// The shared state of the level being played: one instance per board scene,
// reached through ShareInstance(). Board elements write these fields when the
// snake touches them; the level flow, snake, input, HUD and toolkits read
// them. Fields are public by design: every part of a level reads and writes
// them directly.
class Common : public engine::Behaviour {
  public:
    bool isFreeStyleTutorial = false;
    bool isGameStart = false;
    int life = 0;
    float snakeSpeed = 10.0f;
    bool isTurnRight = true;
    bool isSnakeGoOut = false;
    bool isCantMove = false;
    bool isGamePause = false;
    bool isGameOver = false;
    bool isMapCompleted = false;
    bool isInTussock = false;
    int teleportCount = 0;
    bool isTailReachedCorner = false;
    bool isFemaleTailReachedCorner = false;
    bool isEndPointOpening = false;
    bool isHoldSprint = false;
    bool isGameTutorial = false;
    bool isCurrentMapTutorial = false;
    bool isShowingTutorial = false;
    bool isGateTurning = false;
    bool isImmortal = false;
    bool isSurvivalSnake = false;
    int star = 0;
    int starfragments = 0;
    int score = 0;
    bool isHaveHelmet = false;
    int foodEat = 0;

    // Diamonds picked up since the program started; never reset.
    static inline int diamond = 0;

    // Back to the start of a run after a lost life: the right turn side, no
    // stars, fragments or score, not started, stopped, out, helmeted or
    // opening; what the board reset of each manager shares.
    void ResetRun();

    // The registered instance of the current scene, or null outside a level.
    static Common* ShareInstance() { return instance_.Get(); }

    // On a two-snake board both inputs read every tap. A tap one of them
    // used up (to put the board back, to leave a tussock) is marked for
    // the frame, so that the other does not turn on it.
    void SwallowTap();
    bool IsTapSwallowed() const;

  protected:
    void Awake() override;

  private:
    static inline engine::Ref<Common> instance_;
    long long swallowedTapFrame_ = -1;
};

}  // namespace taptail
