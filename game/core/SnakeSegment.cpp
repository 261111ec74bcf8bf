#include "game/core/SnakeSegment.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/clock/LocalClock.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"

namespace taptail {

using engine::Vec3;

Vec3 SnakeSegment::GetParentDirection(float rotationZ) {
    const float space = Settings::SnakeComponentSpace;
    // A normalized angle of 359.7 rounds to 360, which matches no heading until the modulo turns
    // it into 0.
    int angle = engine::RoundHalfToEven(engine::NormalizeDegrees(rotationZ)) % 360;
    switch (angle) {
        case Settings::Direction::Up:
            return {0, -space, 0};
        case Settings::Direction::Down:
            return {0, space, 0};
        case Settings::Direction::Left:
            return {space, 0, 0};
        case Settings::Direction::Right:
            return {-space, 0, 0};
        default:
            return {};
    }
}

bool SnakeSegment::CanMove() {
    const Common* common = Common::ShareInstance();
    return common && common->isGameStart && !common->isGameOver && !common->isCantMove &&
           !common->isInTussock && !common->isGamePause;
}

void SnakeSegment::FixedUpdate() {
    if (!CanMove()) {
        // Straight to the body, not through the clock: standing is standing.
        if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->SetVelocity({});
        return;
    }
    // CanMove has already ruled out a null Common.
    const float speed = Common::ShareInstance()->snakeSpeed;
    // The step length scales the speed: at speed 10 and a step of 0.02 a piece covers 0.2 units
    // per second. Turn divides by the same two values, so the formulas must change together.
    time().SetVelocity(transform().up() * (speed * time().fixedDeltaTime()));
}

void SnakeSegment::OnTurnRight() {
    Turn(true);
}
void SnakeSegment::OnTurnLeft() {
    Turn(false);
}

void SnakeSegment::Turn(bool right) {
    transform().RotateZ(
        static_cast<float>(right ? Settings::RotateRightValue : Settings::RotateLeftvalue));
    SnakeSegment* behind = prevSegment.Get();
    if (!behind) return;
    const Vec3 here = transform().position();
    float distance = 0;
    std::optional<Vec3> pointAcrossJump;
    if (behind->_jumpAhead) {
        // The straight line to the piece behind spans the board: it gets
        // here by the jump. nextPos keeps the turn it may still have to make
        // on its own side.
        distance = behind->PathLengthThroughJump(here);
        behind->_jumpAhead->turns.push_back(here);
        pointAcrossJump = here;
    } else {
        behind->nextPos = here;
        distance = engine::Vec2::Distance(here.xy(), behind->transform().position().xy());
    }
    const Common* common = Common::ShareInstance();
    const float speed = common ? common->snakeSpeed : 10.0f;
    // A stopped clock gives no step length to divide by; the unscaled step
    // gives the wait the piece will need once the clock runs again at 1.
    float step = time().fixedDeltaTime();
    if (step <= 0) step = engine().time().fixedDeltaTime;
    StartRoutine(RelayTurn(distance / speed / step, right, pointAcrossJump));
}

float SnakeSegment::PathLengthThroughJump(Vec3 to) const {
    float length = engine::Vec2::Distance(transform().position().xy(), _jumpAhead->entry.xy());
    Vec3 from = _jumpAhead->landing;
    for (const Vec3& turn : _jumpAhead->turns) {
        length += engine::Vec2::Distance(from.xy(), turn.xy());
        from = turn;
    }
    return length + engine::Vec2::Distance(from.xy(), to.xy());
}

engine::Routine SnakeSegment::RelayTurn(float waitSeconds, bool right,
                                        std::optional<Vec3> pointAcrossJump) {
    co_await time().WaitForSeconds(waitSeconds);
    SnakeSegment* behind = prevSegment.Get();
    const Common* common = Common::ShareInstance();
    if (!behind || !common || common->isCantMove) co_return;
    // Past the turn point the piece behind has made the jump.
    if (pointAcrossJump) behind->_jumpAhead.reset();
    behind->transform().SetPosition(pointAcrossJump.value_or(behind->nextPos));
    if (right)
        behind->OnTurnRight();
    else
        behind->OnTurnLeft();
    // One spacing behind this piece only on this side of a jump: short of
    // the entrance, the piece behind still has the way through ahead of it.
    if (isCanTeleport && !behind->_jumpAhead) behind->FixPosition();
}

void SnakeSegment::FixPosition() {
    SnakeSegment* ahead = nextSegment.Get();
    if (!ahead) return;
    transform().SetPosition(ahead->transform().position() +
                            GetParentDirection(transform().rotationZ()));
}

void SnakeSegment::NoteJumpAhead(Vec3 entry, Vec3 landing) {
    _jumpAhead = JumpAhead{entry, landing, {}};
}

void SnakeSegment::LandBehindPieceAhead() {
    std::optional<JumpAhead> jump = std::move(_jumpAhead);
    _jumpAhead.reset();
    SnakeSegment* ahead = nextSegment.Get();
    if (!jump || jump->turns.empty() || !ahead) {
        FixPosition();
        return;
    }
    // The piece ahead has turned since landing: walk its path back one
    // spacing, past the landing along the way it came out if need be.
    std::vector<Vec3> path{jump->landing};
    path.insert(path.end(), jump->turns.begin(), jump->turns.end());
    float left = Settings::SnakeComponentSpace;
    Vec3 to = ahead->transform().position();
    for (auto point = path.rbegin(); point != path.rend(); ++point) {
        const float length = engine::Vec2::Distance(point->xy(), to.xy());
        if (left <= length) {
            transform().SetPosition(to + (*point - to) * (left / length));
            return;
        }
        left -= length;
        to = *point;
    }
    transform().SetPosition(jump->landing + GetParentDirection(transform().rotationZ()) *
                                                (left / Settings::SnakeComponentSpace));
}

void SnakeSegment::EnableTeleport() {
    StartRoutine(AllowTeleportLater());
}

engine::Routine SnakeSegment::AllowTeleportLater() {
    co_await time().WaitForSeconds(0.5f);
    isCanTeleport = true;
    nextTeleportDestination.Reset();
}

void SnakeSegment::PunchSegment() {
    if (gameObject().name() != Settings::SnakeHead && !gameObject().children().empty()) {
        engine::GameObject& sprite = *gameObject().children().front();
        // Finish a punch still running before starting the next, so that the new one does not
        // begin from a half-stretched sprite.
        engine().tweens().CompleteTarget(sprite);
        engine().tweens().KillTarget(sprite);
        engine().tweens().PunchScale(sprite, Vec3{0.5f, 0.5f, 0.5f}, 0.5f, 0, 0);
    }
    // Each call schedules the next: with three pieces they land at 0, 0.3 and 0.6 s, and the one
    // at 0.9 s finds nothing behind the tail. The head passes the ripple on without being punched.
    engine::Ref<SnakeSegment> behind = prevSegment;
    engine().tweens().DelayedCall(0.3f, [behind] {
        if (SnakeSegment* next = behind.Get()) next->PunchSegment();
    });
}

void SnakeSegment::StopPendingTurns() {
    StopAllRoutines();
    _jumpAhead.reset();
    // The wait after a jump is stopped with the rest: do now what its end
    // would have done, or the piece never teleports again.
    isCanTeleport = true;
    nextTeleportDestination.Reset();
}

void SnakeSegment::ResetSegment() {
    StopPendingTurns();
    isTail = false;
    prevSegment.Reset();
    nextSegment.Reset();
}

void SnakeSegment::LinkBehind(SnakeSegment& piece) {
    prevSegment = &piece;
    piece.nextSegment = this;
    piece.isTail = true;
    isTail = false;
}

void SnakeSegment::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isTail) return;
    engine::GameObject& corner = other.gameObject();
    Common* common = Common::ShareInstance();
    if (!common) return;
    // The second snake's markers hold back its own growth only: the
    // player's tail crossing one leaves it for the tail it was laid for.
    const engine::GameObject* holder = gameObject().parent();
    const bool female = holder && holder->CompareTag(Settings::FemaleSnakeHolderTag);
    if (corner.CompareTag(Settings::SnakeCorner))
        common->isTailReachedCorner = true;
    else if (female && corner.CompareTag(Settings::FemaleSnakeCorner))
        common->isFemaleTailReachedCorner = true;
    else
        return;
    StartRoutine(RemoveCorner(engine::Ref<engine::GameObject>(corner)));
}

// The marker comes in by value, so the routine holds its own Ref across the wait and can test it
// again before destroying the object.
engine::Routine SnakeSegment::RemoveCorner(engine::Ref<engine::GameObject> corner) {
    auto* animator = corner ? corner->GetComponent<engine::Animator>() : nullptr;
    float length = 0;
    if (animator) {
        animator->SetTrigger(Settings::BeingDestroyTrigger);
        length = animator->CurrentStateLength();
    }
    co_await time().WaitForSeconds(2 * length);
    Common* common = Common::ShareInstance();
    if (!common || common->isCantMove) co_return;
    if (corner) scene().Destroy(*corner);
    common->isTailReachedCorner = false;
    common->isFemaleTailReachedCorner = false;
}

}  // namespace taptail
