#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/boosters/TimeControlBehavior.h"

namespace taptail {

// One piece of a snake, the head included. Every fixed step it moves along
// its own facing; a turn rotates it and hands the same turn to the piece
// behind once that piece reaches the turn point, so the chain bends exactly
// where the head did. Spacing holds only because every piece moves at the
// same velocity and turns at its leader's turn point: pieces are never
// pulled toward each other.
class SnakeSegment : public TimeControlBehavior {
  public:
    engine::Ref<SnakeSegment> prevSegment;  // the piece behind (toward the tail)
    engine::Ref<SnakeSegment> nextSegment;  // the piece ahead (toward the head)
    engine::Vec3 nextPos{};                 // where the piece ahead last turned
    bool isTail = false;
    bool isCanTeleport = true;
    engine::Ref<engine::GameObject> nextTeleportDestination;

    void OnTurnRight();
    void OnTurnLeft();
    // Puts the piece exactly one spacing behind the piece ahead.
    void FixPosition();
    // The piece ahead has jumped from entry to landing through a teleport
    // this piece has still to reach: until it does, the path between the
    // two runs through that jump.
    void NoteJumpAhead(engine::Vec3 entry, engine::Vec3 landing);
    // Called once this piece has been moved to the far end of that jump:
    // lines it up one spacing behind the piece ahead along the path the
    // piece ahead took from its landing.
    void LandBehindPieceAhead();
    // Allows teleporting again after 0.5 s of local time.
    void EnableTeleport();
    // The swallow ripple: punches this piece and, 0.3 s of real time later,
    // the piece behind.
    void PunchSegment();
    // Stops pending turns and timed actions and forgets the jump ahead; a
    // piece still waiting after a teleport jump may teleport again at once.
    void StopPendingTurns();
    // Stops pending turns and unlinks the piece.
    void ResetSegment();
    // Hangs the piece behind this one, this being the tail: the piece
    // becomes the tail.
    void LinkBehind(SnakeSegment& piece);

    // Offset from a piece with this world rotation to the spot directly
    // behind it: one spacing against its facing, zero for other angles.
    static engine::Vec3 GetParentDirection(float rotationZ);
    // True while the run lets the snake move.
    static bool CanMove();

  protected:
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    // A jump of the piece ahead not yet followed, and the points where the
    // piece ahead has turned since its landing.
    struct JumpAhead {
        engine::Vec3 entry;
        engine::Vec3 landing;
        std::vector<engine::Vec3> turns;
    };

    void Turn(bool right);
    // Length of the path from this piece through the jump ahead to the point.
    float PathLengthThroughJump(engine::Vec3 to) const;
    // The turn reaches the piece behind at its turn point: nextPos, or the
    // point carried across a jump the piece behind had still to make.
    engine::Routine RelayTurn(float waitSeconds, bool right,
                              std::optional<engine::Vec3> pointAcrossJump);
    engine::Routine AllowTeleportLater();
    engine::Routine RemoveCorner(engine::Ref<engine::GameObject> corner);

    std::optional<JumpAhead> _jumpAhead;
};

}  // namespace taptail
