#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "game/core/BoardResetHooks.h"

namespace engine {
class Tween;
}

namespace taptail {

class CameraController;

// A wall piece (tagged "GateCorner") that its switch turns by 90 or 180
// degrees, and back again on the next use. While it turns the whole board
// stands still on the "Root" clock; on boards wider than one screen the
// camera first pans to the gate and afterwards back to where it was.
class GateCornerController : public engine::Behaviour, public ResettableGate {
  public:
    enum class GateRotate { _90 = 90, _180 = 180 };
    // Left turns counter-clockwise.
    enum class RotateDirection { Left = 1, Right = -1 };

    GateRotate rotateAmount = GateRotate::_90;
    RotateDirection rotateDirection = RotateDirection::Left;
    // Local Euler angles, recorded at start.
    engine::Vec3 originalRotation;
    engine::Vec3 destinationRotation;
    // Where the next turn goes.
    engine::Vec3 nextRotation;
    // A turn is under way.
    bool isCantRotate = false;

    // Turns the gate toward nextRotation, unless a turn is under way.
    void RotateGate();
    // Back at the original rotation with no turn under way; a turn cut short
    // restarts the board and returns the camera.
    void ResetGate() override;

    static constexpr float kPanSeconds = 1;
    static constexpr float kTurnSeconds = 0.5f;

  protected:
    void Start() override;

  private:
    engine::Tween& TurnTween();
    void ShowOpening();
    void FinishTurn();
    void FinishCameraPan();
    void SetBoardStopped(bool stopped);
    // The main camera's controller when the board is wider than one screen.
    CameraController* PanningCamera() const;

    // Camera x to go back to while a pan is under way.
    std::optional<float> panReturnX_;
};

}  // namespace taptail
