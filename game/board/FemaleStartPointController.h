#pragma once

#include <string>

#include "game/board/StartPointController.h"

namespace taptail {

// The hole the second snake of a two-snake board comes out of: the
// counterpart of StartPointController for the holder tagged
// "FemaleSnakeHolder". It places the snake at the level's start and puts it
// back at every board reset.
class FemaleStartPointController : public StartPointController {
  public:
    // The second snake back at the hole, shrunk and unarmed (the board reset).
    void ResetFemaleSnake();

  protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    const std::string& HolderTag() const override;
};

}  // namespace taptail
