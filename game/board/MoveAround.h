#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Sequence;
}

namespace taptail {

// The start screen's demonstration of the one control: a drawn snake of a
// head and three body pieces walks for ever around a rectangle, turning a
// quarter clockwise at each corner, while a drawn hand taps just before
// every turn of the head. It runs on tweens alone and touches no game state.
class MoveAround : public engine::Behaviour {
  public:
    static inline const std::string kHandTap = "HandTap";
    // Legs and cues, seconds: the first leg up, the hand's first tap, the
    // head-to-piece delays, and how early before a corner the hand taps.
    static constexpr float kFirstLegSeconds = 2;
    static constexpr float kFirstCue = 1.7f;
    static constexpr float kPieceDelays[3] = {0.4f, 0.7f, 1.0f};
    static constexpr float kCueBeforeCorner = 0.3f;

    engine::Ref<engine::GameObject> head, than0, than1, than2;
    engine::Ref<engine::GameObject> handTap;
    // The rectangle's sides, world units.
    engine::Vec2 top{0, 2};
    engine::Vec2 right{3, 0};
    engine::Vec2 bot{0, -2};
    engine::Vec2 left{-3, 0};
    // Applied at each corner: a clockwise quarter in the screen plane.
    engine::Vec3 rotate{0, 0, -90};

    // The lap of four legs, each starting with the corner's turn, repeated
    // for ever; with isTouch the hand taps shortly before each corner.
    engine::Sequence& Move(engine::GameObject& piece, bool isTouch);

  protected:
    void Start() override;

  private:
    void Tap();
    // The first leg up, then the laps.
    void Walk(engine::GameObject& piece, float delay, bool isTouch);
};

}  // namespace taptail
