/*
 * Drives a monster round its waypoints with two routines that hand over to each other. HeadFor
 * stores the target and heading and starts the turn routine, which waits, turns and starts the
 * leg; the leg calls GoToNextPoint, which comes back to HeadFor. _currentPos has to hold the leg's
 * start before HeadFor runs, because the heading is computed from it.
 */
#include "game/board/WaypointMonster.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/board/MonsterMotion.h"
#include "game/board/MonsterTurn.h"

namespace taptail {

void WaypointMonster::Start() {
    originalPos = transform().position();
    _currentPos = originalPos;
    timeToMove = CheckedLegSeconds(timeToMove, kDefaultTimeToMove);
    if (listPath.empty()) {
        engine::Log::Error("Monster '" + gameObject().name() +
                           "' has no waypoints; it stands still");
        return;
    }
    posIndex = 0;
    HeadFor(Waypoint(posIndex));
}

void WaypointMonster::ResetMonster() {
    OnReset();
    // Both routines stop before the position is restored, so an old leg can't go on moving the
    // monster afterwards.
    StopSequences();
    if (listPath.empty()) return;
    posIndex = 0;
    _currentPos = originalPos;
    transform().SetPosition(originalPos);
    HeadFor(Waypoint(posIndex));
}

void WaypointMonster::GoToNextPoint() {
    _currentPos = _nextPos;
    ++posIndex;
    // With two waypoints the index runs 0, 1, -1, 0: the increment from -1 leads back to the first
    // waypoint.
    if (posIndex == static_cast<int>(listPath.size())) posIndex = -1;
    HeadFor(posIndex < 0 ? originalPos : Waypoint(posIndex));
}

void WaypointMonster::HeadFor(engine::Vec3 point) {
    _nextPos = point;
    _nextRotation = MonsterMotion::Heading(_currentPos, _nextPos, headingOffset());
    StartTurnSequence();
}

// The index must lie within listPath, so -1 is handled by the caller. Waypoints are flat; depth
// comes from the starting place.
engine::Vec3 WaypointMonster::Waypoint(int index) const {
    const engine::Vec2 point = listPath[static_cast<std::size_t>(index)];
    return {point.x, point.y, originalPos.z};
}

void WaypointMonster::StartTurnSequence() {
    StopRoutine(turnSequence_);
    turnSequence_ = StartRoutine(TurnSequence());
}

engine::Routine WaypointMonster::TurnSequence() {
    co_await engine::WaitUntil(&SnakeIsOut);
    co_await time().WaitForSeconds(timeRestPerPath);
    co_await MonsterTurn(*this, _nextRotation, kTurnSettledDegrees);
    // Leaving here starts no leg, so the course halts until something such as ResetMonster calls
    // HeadFor again.
    if (RunIsStopped()) co_return;
    StopRoutine(legSequence_);
    legSequence_ = StartRoutine(LegSequence());
    OnLegStarting();
}

void WaypointMonster::StopSequences() {
    StopRoutine(turnSequence_);
    StopRoutine(legSequence_);
}

}  // namespace taptail
