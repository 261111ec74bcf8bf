#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "game/board/MonsterBehaviour.h"

namespace taptail {

// Base of the monsters on a closed course through waypoints: the level-start
// place, then listPath[0], ..., the last waypoint, back to the start and
// round again. At each point it rests, turns towards the next point and
// then runs its leg sequence. A monster without waypoints stands still.
class WaypointMonster : public MonsterBehaviour {
  public:
    // Seconds of local time.
    float timeToMove = 2;
    float timeRestPerPath = 2;
    // World positions, in course order.
    std::vector<engine::Vec2> listPath;
    // Where the monster stands at level start: the course's last point.
    engine::Vec3 originalPos{};
    // The index of the point the monster heads for; -1 for originalPos.
    int posIndex = 0;

    // Back at originalPos, heading for the first waypoint after a rest.
    void ResetMonster() override;

    static constexpr float kDefaultTimeToMove = 2;
    // A turn ends this close to the heading.
    static constexpr float kTurnSettledDegrees = 5;

  protected:
    void Start() override;

    // The heading offset of the monster's sprite.
    virtual float headingOffset() const = 0;
    // Runs the leg to _nextPos with the kind's own cues and, unless the run
    // stopped, calls GoToNextPoint.
    virtual engine::Routine LegSequence() = 0;
    // When the turn hands over to the leg.
    virtual void OnLegStarting() {}
    // First thing of a reset.
    virtual void OnReset() {}

    // The point reached becomes the leg's start; the next point is aimed at
    // and the rest-and-turn starts.
    void GoToNextPoint();

    engine::Vec3 _currentPos{};
    engine::Vec3 _nextPos{};
    float _nextRotation = 0;

  private:
    void HeadFor(engine::Vec3 point);
    engine::Vec3 Waypoint(int index) const;
    void StartTurnSequence();
    engine::Routine TurnSequence();
    void StopSequences();

    engine::RoutineHandle turnSequence_;
    engine::RoutineHandle legSequence_;
};

}  // namespace taptail
