#pragma once

#include <string>

#include "game/tutorials/HintScript.h"

namespace taptail {

class UserData;

// The hint scripts of the early boards, one class per hint; the number in
// a name is the level that carries it. Their rows (gate, dimming, slide,
// extras) are set in LevelTutorials.cpp.

// Stars and the exit; closes the first steps.
class Level1Tutorial : public HintScript {
  public:
    Level1Tutorial();

  protected:
    void Arm() override;
    std::vector<engine::GameObject*> DefaultHighlight() const override;
    void OnDone() override;
};

// A reminder shown every time the head passes, without stopping the snake.
class Level1Tutorial2 : public HintScript {
  public:
    static constexpr float kShownSeconds = 3;
    Level1Tutorial2();

  protected:
    std::vector<std::pair<std::string, std::string>> Buttons() const override { return {}; }
    void OnShow() override;
};

// Sprint, with the sprint button ringed; any sprint under way ends first.
class Level1Tutorial3 : public HintScript {
  public:
    Level1Tutorial3();

  protected:
    std::vector<engine::GameObject*> DefaultHighlight() const override;
    void OnShow() override;
};

class Level1Tutorial4 : public HintScript {
  public:
    Level1Tutorial4();
};

// Reverse food.
class Level2Tutorial2 : public HintScript {
  public:
    Level2Tutorial2();

  protected:
    std::vector<engine::GameObject*> DefaultHighlight() const override;
};

// The board's new element (the board's target, by default the star
// fragments); closes the second part of the first steps.
class Level3Tutorial : public HintScript {
  public:
    Level3Tutorial();

  protected:
    void Arm() override;
    std::vector<engine::GameObject*> DefaultHighlight() const override;
    void OnShow() override;
    void OnDone() override;
};

// Reverse food again, on a board that mixes it with the rest.
class Level3Tutorial2 : public HintScript {
  public:
    Level3Tutorial2();

  protected:
    void OnShow() override;
    std::vector<engine::GameObject*> DefaultHighlight() const override;
};

// The end of the first lesson: complete it, or play the board again.
class Level3Tutorial3 : public HintScript {
  public:
    Level3Tutorial3();
    void Complete();
    void PlayAgain();

  protected:
    void Start() override;
    std::vector<std::pair<std::string, std::string>> Buttons() const override;
    void OnShow() override;
    void OnDone() override;

  private:
    bool playAgain_ = false;
};

// Shown once after the first crash, by the level flow, on the board where
// it sits as the object "TutorialTriggerDied".
class Level3TutorialDied : public HintScript {
  public:
    static inline const std::string kObjectName = "TutorialTriggerDied";
    Level3TutorialDied();

  protected:
    void Arm() override;
    bool OverPopups() const override { return true; }
    void OnShow() override;
    void OnDone() override;
};

// Monsters: the board stands still and the monster is ringed.
class Level5Tutorial : public HintScript {
  public:
    Level5Tutorial();

  protected:
    void Arm() override;
    bool MayShow() const override;
    std::vector<engine::GameObject*> DefaultHighlight() const override;
    void OnShow() override;
    void OnDone() override;
};

// A new element of a later chapter; each closes its own phase.
class LaterLevelTutorial : public HintScript {
  protected:
    using Phase = bool (UserData::*)() const;
    using SetPhase = void (UserData::*)(bool);
    LaterLevelTutorial(std::string name, bool hidesMenu, Phase phase, SetPhase setPhase);
    void Arm() override;
    void OnDone() override;

  private:
    Phase phase_;
    SetPhase setPhase_;
};

class Level20Tutorial : public LaterLevelTutorial {
  public:
    Level20Tutorial();
};

class Level26Tutorial : public LaterLevelTutorial {
  public:
    Level26Tutorial();
};

class Level40Tutorial : public LaterLevelTutorial {
  public:
    Level40Tutorial();
};

}  // namespace taptail
