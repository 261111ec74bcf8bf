#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Scene;
}

namespace taptail {

// The small copy a collected star or fragment leaves behind: it rises from
// where it was collected while it shrinks, spins (its "RotateStar"
// animation), then flies to its HUD slot, which lights up on arrival.
//
// The rise and flight ratios grow once per frame by the fixed step length,
// so their real duration follows the frame rate, as the board was tuned.
class FlyingStarEffect : public engine::Behaviour {
  public:
    int starIndex = 0;  // the HUD slot to fly to, 1 to 3
    engine::Ref<engine::GameObject> star1;
    engine::Ref<engine::GameObject> star2;
    engine::Ref<engine::GameObject> star3;
    engine::Vec3 endPoint{};  // world point of the target slot
    float timeToDance = 2;    // nominal seconds of the rise
    float timeToMove = 2;     // nominal seconds of the flight

    // Starts the flight to the slot. The end of the "RotateStar" animation
    // calls it; without an animation to play, the rise's end does. Calls
    // after the first change nothing.
    void MoveStar();

    // A new effect from the template at the position, bound for the slot.
    static void Launch(engine::Scene& scene, const engine::Prefab& effect, engine::Vec3 position,
                       int starIndex);

    static inline const std::string kRotateStar = "RotateStar";
    static constexpr engine::Vec3 kRise{0, 1, 0};
    static constexpr engine::Vec3 kRisenScale{0.4f, 0.4f, 0};
    static constexpr float kArrivalDistance = 0.5f;

  protected:
    // slotName: the slots' common name, numbered 1 to 3 ("StarUI" for "StarUI1"...).
    explicit FlyingStarEffect(std::string slotName) : slotName_(std::move(slotName)) {}

    void Awake() override;
    void Start() override;

    // The effect reached its slot, or the origin for an index outside 1 to 3.
    virtual void Arrive() = 0;

    // The slot numbered starIndex, if it exists.
    engine::GameObject* TargetSlot() const;
    // The world point under the slot's screen position; none without the
    // slot, its image or a main camera.
    std::optional<engine::Vec3> SlotWorldPoint(const engine::GameObject* slot) const;

  private:
    engine::Routine Rise();
    engine::Routine Fly();
    void Spin();

    std::string slotName_;
    bool flying_ = false;
};

}  // namespace taptail
