#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace taptail {

// The one food of the survival board. Eaten by the head, it grows the
// snake, scores and jumps to a random free place on the screen, away from
// the edges by a tenth of the screen width. Every 2 to 4 foods it turns into
// reverse food, which also flips the side taps turn the snake to.
//
// The jump is bounded: after kRandomTries random places it looks over a
// grid of the screen for the free places and takes one of them; when there
// is none (the snake fills the board) the survival run ends.
class SurvivalFoodController : public engine::Behaviour {
  public:
    // Margins in screen pixels, set when the food starts.
    float horizontalBound = 0;
    float verticalBound = 0;
    bool isTurnOther = false;
    std::string food = "Board/Food";
    std::string reverse = "Board/ReverseFood";
    // Ordinary foods still to eat before the food turns into reverse food.
    int turnRedCount = 0;

    // A random point of the screen inside the margins, in the world.
    engine::Vec3 RandomLocation();

    static constexpr int kRandomTries = 30;
    // How far any other collider must be from a new place.
    static constexpr float kFreeRadius = 0.5f;
    // Candidate places across the screen (the rows keep the same spacing).
    static constexpr int kGridColumns = 24;
    static constexpr int kMinTurnRedCount = 2;
    static constexpr int kMaxTurnRedCount = 4;

  protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void Eat(engine::GameObject& head);
    // A free place: random first, then the grid; none on a full board.
    std::optional<engine::Vec3> FindFreePlace();
    bool IsFree(engine::Vec3 place);
    int DrawTurnRedCount();
};

}  // namespace taptail
