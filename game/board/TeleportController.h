#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/boosters/TimeControlBehavior.h"
#include "game/core/BoardResetHooks.h"

namespace taptail {

class SnakeSegment;

// One end of a teleport pair (tagged "TeleportA" or "TeleportB"). The head
// entering an end comes out of the paired end facing that end's direction;
// each body segment then follows its leader through the same pair when it
// reaches the entrance, so the whole snake threads through one spacing apart.
class TeleportController : public TimeControlBehavior, public TeleportEffect {
  public:
    // The way a piece faces after arriving at this end; numbered as the
    // start and end points' directions.
    enum class TeleportDirection { Left = 0, Right = 1, Top = 2, Down = 3 };

    TeleportDirection direction = TeleportDirection::Top;
    // Pairs a "TeleportA" end with the "TeleportB" end of the same group.
    int teleportGroup = 0;
    // The paired end, found at start.
    engine::Ref<engine::GameObject> destination;
    // Shown while the snake is passing: a particle system whose first child
    // carries a second one.
    engine::Ref<engine::GameObject> teleportEffect;

    void EnableEffect();
    void DisableEffect() override;
    // One passage fewer in progress (Common.teleportCount).
    void EndTeleport();

    // Least game time between the tail's jump and the end of its passage.
    static constexpr float kEndTeleportSeconds = 0.5f;

  protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void FindDestination();
    void Jump(SnakeSegment& piece, const TeleportController& to);
    void SetEffectEmission(bool on);
    void BlockTurns(engine::GameObject& head) const;
    engine::Routine EndTeleportLater();
};

}  // namespace taptail
