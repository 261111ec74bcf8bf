#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace taptail {

// A rock: it ends the run unless the snake wears a helmet, which breaks the
// rock and is used up.
class RockController : public engine::Behaviour {
  public:
    // Selects the breaking effect.
    enum class RockTypeChapter { Chapter1Small = 0, Chapter1Big, Chapter2Small, Chapter2Big };

    RockTypeChapter type = RockTypeChapter::Chapter1Small;

    // The object-pool kind of the breaking effect; empty for a value outside
    // the enumeration.
    static const std::string& BreakingEffectKind(RockTypeChapter type);

  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
