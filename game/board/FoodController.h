#pragma once

#include "engine/scene/Prefab.h"
#include "game/board/EdiblePiece.h"

namespace taptail {

// A piece of food: eating it makes the snake one segment longer and scores.
class FoodController : public EdiblePiece {
  public:
    // The eat effect's template; when set, a pooled "FoodEffect" is shown.
    engine::Prefab foodEffect;

    static constexpr float kSwallowFactor = 2;

  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
