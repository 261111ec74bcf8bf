#pragma once

#include "engine/scene/Prefab.h"
#include "game/board/EdiblePiece.h"

namespace taptail {

// Food that also flips the side taps turn the snake to, and scores double.
class ReverseFoodController : public EdiblePiece {
  public:
    // The eat effect's template; when set, a pooled "ReverseFoodEffect" is shown.
    engine::Prefab reverseFoodEffect;

    static constexpr float kSwallowFactor = 4;

  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
