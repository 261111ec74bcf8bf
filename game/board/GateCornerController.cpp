/*
 * Turns a gate between its original and destination rotations while the board stands still.
 * RotateGate builds one sequence for the job: a bare turn when PanningCamera finds nothing to pan,
 * otherwise pan, turn and pan back. FinishTurn picks the next goal, and FinishCameraPan restarts
 * the board after a pan. isCantRotate covers the time up to the end of the turn, panReturnX_ the
 * whole camera trip, and ResetGate reads both to undo a sequence that did not reach its end.
 */
#include "game/board/GateCornerController.h"

#include <algorithm>
#include <cmath>

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BoardElement.h"
#include "game/boosters/GameClocks.h"
#include "game/core/CameraController.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"

namespace taptail {

namespace {

// Rotations this close (degrees, per axis) count as equal.
constexpr float kSameAngleDegrees = 0.1f;

// The signed turn from one angle to another, within half a turn either way.
float AngleDelta(float from, float to) {
    // The result lies between -180 and 180: from 350 to 10 the difference of -340 becomes 20.
    return std::remainder(to - from, 360.0f);
}

// Going through AngleDelta makes angles a full turn apart match, such as -90 and 270.
bool SameRotation(engine::Vec3 a, engine::Vec3 b) {
    return std::fabs(AngleDelta(a.x, b.x)) <= kSameAngleDegrees &&
           std::fabs(AngleDelta(a.y, b.y)) <= kSameAngleDegrees &&
           std::fabs(AngleDelta(a.z, b.z)) <= kSameAngleDegrees;
}

}  // namespace

void GateCornerController::Start() {
    originalRotation = transform().localEulerAngles();
    destinationRotation = originalRotation;
    // The enumerators hold the degrees and the sign, so _180 with Right adds 180 * -1 = -180 to z.
    destinationRotation.z +=
        static_cast<float>(static_cast<int>(rotateAmount) * static_cast<int>(rotateDirection));
    nextRotation = destinationRotation;
}

void GateCornerController::RotateGate() {
    if (isCantRotate) return;
    isCantRotate = true;
    SetBoardStopped(true);
    engine::TweenManager& tweens = engine().tweens();
    // The gate may be gone when a callback runs, so each one tests this handle first.
    engine::Ref<GateCornerController> self(this);
    engine::Sequence& turn = tweens.CreateSequence();
    CameraController* camera = PanningCamera();
    if (!camera) {
        ShowOpening();
        turn.Append(TurnTween()).OnComplete([self] {
            if (!self) return;
            self->FinishTurn();
            self->SetBoardStopped(false);
        });
        return;
    }
    engine::GameObject& view = camera->gameObject();
    const float fromX = view.transform().position().x;
    // The pan stops at the camera's own bounds: with bounds of -3 and 3, a gate at 4.5 is viewed
    // from 3.
    const float gateX =
        std::max(camera->leftBound, std::min(transform().position().x, camera->rightBound));
    // Set before the first move, so a reset during the pan knows where the camera stood.
    panReturnX_ = fromX;
    turn.Append(tweens.MoveX(view, gateX, kPanSeconds).SetEase(engine::Ease::OutSine))
        .AppendCallback([self] {
            if (self) self->ShowOpening();
        })
        .Append(TurnTween())
        .AppendCallback([self] {
            if (self) self->FinishTurn();
        })
        .Append(tweens.MoveX(view, fromX, kPanSeconds).SetEase(engine::Ease::OutSine))
        .OnComplete([self] {
            if (self) self->FinishCameraPan();
        });
}

engine::Tween& GateCornerController::TurnTween() {
    const engine::Vec3 from = transform().localEulerAngles();
    const bool forth = SameRotation(nextRotation, destinationRotation);
    // With _180 and Left, sense is 1 going forth (0 to 180) and -1 coming back (180 to 0).
    const float sense = static_cast<float>(static_cast<int>(rotateDirection)) * (forth ? 1 : -1);
    // The goal is the start plus the short difference, not nextRotation itself: from 0 to 270 is
    // written as 0 to -90, a quarter turn instead of three.
    engine::Vec3 to =
        from + engine::Vec3{AngleDelta(from.x, nextRotation.x), AngleDelta(from.y, nextRotation.y),
                            AngleDelta(from.z, nextRotation.z)};
    // Half a turn is as short one way as the other: swing the way the gate
    // is set going forth, and back the same way round.
    if (std::fabs(std::fabs(to.z - from.z) - 180) <= kSameAngleDegrees) to.z = from.z + 180 * sense;
    return engine()
        .tweens()
        .LocalRotate(gameObject(), to, kTurnSeconds, engine::RotateMode::Full)
        .SetEase(engine::Ease::OutSine);
}

void GateCornerController::ShowOpening() {
    BoardElement::TakeEffect(Settings::SmokeGateEffectPool, transform().position());
    BoardElement::PlaySound(SoundID::GateOpen);
}

void GateCornerController::FinishTurn() {
    isCantRotate = false;
    nextRotation =
        SameRotation(nextRotation, destinationRotation) ? originalRotation : destinationRotation;
}

void GateCornerController::FinishCameraPan() {
    panReturnX_.reset();
    SetBoardStopped(false);
}

void GateCornerController::ResetGate() {
    // Read before the flags are cleared below. panReturnX_ counts too, because the pan back runs
    // with isCantRotate already false.
    const bool cutShort = isCantRotate || panReturnX_.has_value();
    // Killed first, or a running turn would write over the rotation set next.
    engine().tweens().KillTarget(gameObject());
    transform().SetLocalEulerAngles(originalRotation);
    isCantRotate = false;
    nextRotation = destinationRotation;
    if (!cutShort) return;
    // The reset came in the middle of a turn: nothing else would ever
    // restart the board or bring the camera back.
    if (panReturnX_) {
        if (CameraController* camera = PanningCamera()) {
            engine::Transform& view = camera->transform();
            view.SetPosition({*panReturnX_, view.position().y, view.position().z});
        }
    }
    FinishCameraPan();
}

void GateCornerController::SetBoardStopped(bool stopped) {
    if (Common* common = Common::ShareInstance()) {
        common->isGamePause = stopped;
        common->isGateTurning = stopped;
    }
    if (engine::GlobalClock* root = engine().clocks().Get(GameClocks::Root))
        root->SetLocalTimeScale(stopped ? 0.0f : 1.0f);
}

CameraController* GateCornerController::PanningCamera() const {
    const engine::Camera* camera = engine().mainCamera();
    auto* controller = camera ? camera->gameObject().GetComponent<CameraController>() : nullptr;
    return controller && controller->numMap > 1 ? controller : nullptr;
}

}  // namespace taptail
