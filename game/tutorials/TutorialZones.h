#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/tutorials/HintScript.h"

namespace engine {
class BoxCollider2D;
class Image;
}  // namespace engine

namespace taptail {

// A hint zone of the introductory scenes: the first time the head enters,
// the snake stops and a panel explains; its button pulses after a moment of
// real time and lets the snake go on.
class TutorialHintZone : public HintScript {
  protected:
    TutorialHintZone(std::string name, float pulseAfter);
    void OnShow() override;
    void OnDone() override;

  private:
    float pulseAfter_;
};

class TutorialScene1Trigger1 : public TutorialHintZone {
  public:
    TutorialScene1Trigger1();
};

// The first turn: a hand taps on the panel; the button only answers after
// two seconds, and the snake then shows where a tap will turn it.
class TutorialScene1Trigger2 : public TutorialHintZone {
  public:
    static constexpr float kButtonGuardSeconds = 2;
    static inline const std::string kHandSprite = "Tutorial/Hand";

    engine::Ref<engine::Image> tapTut;
    float lastTimeShow = 0;

    TutorialScene1Trigger2();
    void Next() override;

  protected:
    void Start() override;
    void OnShow() override;
    void OnDone() override;
};

class TutorialScene2Trigger : public TutorialHintZone {
  public:
    TutorialScene2Trigger();

  protected:
    void OnDone() override;
};

// Stops the snake in front of the reverse food of "Tutorial2" and has the
// scene's controller explain it.
class ReverseHighlightTutorial : public engine::Behaviour {
  public:
    bool isShowed = false;

  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The end point of the introductory scenes: entering it before everything
// is eaten stops the snake as a crash would; after, the scene ends.
class EndpointTutorial : public engine::Behaviour {
  public:
    enum class EndPointDirection { Left = 0, Right = 1, Top = 2, Down = 3 };
    EndPointDirection direction = EndPointDirection::Left;

  protected:
    void Start() override { FindSnake(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void FindSnake();
    bool SomethingLeftToEat() const;

    engine::Ref<engine::GameObject> _snake;
};

}  // namespace taptail
