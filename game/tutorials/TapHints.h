#pragma once

#include "game/tutorials/HintScript.h"

namespace taptail {

// A hint that a tap on the board dismisses: the snake stops, the panel
// shows, and the first touch that begins outside the interface lets it go
// on. That tap does not also turn the snake.
class TapHintScript : public HintScript {
  public:
    bool isEnable = false;

  protected:
    explicit TapHintScript(std::string name);

    std::vector<std::pair<std::string, std::string>> Buttons() const override { return {}; }
    void OnShow() override;
    void Update() override;
    void LateUpdate() override;
    // A touch that began over the interface, which the panel ignores.
    virtual void OnTouchOverInterface() {}
    virtual void OnTouchOnBoard() {}

  private:
    bool releaseAtFrameEnd_ = false;
};

class Level1Tutorial31 : public TapHintScript {
  public:
    Level1Tutorial31();

  protected:
    void OnTouchOverInterface() override;
    void OnTouchOnBoard() override;
};

class Level1Tutorial41 : public TapHintScript {
  public:
    Level1Tutorial41();
};

// Opens the first steps again on the board that teaches reverse food.
class Level2Tutorial : public TapHintScript {
  public:
    Level2Tutorial();

  protected:
    void Arm() override;
};

class Level2Tutorial3 : public TapHintScript {
  public:
    Level2Tutorial3();
};

}  // namespace taptail
