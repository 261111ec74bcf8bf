#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "game/boosters/ToolkitType.h"

namespace engine {
class Text;
}

namespace taptail {

// One toolkit button of the in-level panel: its type, its price in scoin
// and the label that shows the price.
class Toolkit : public engine::Behaviour {
  public:
    ToolkitType type = ToolkitType::TOOLKIT_REVERSE_FOOD;
    int cost = 0;
    engine::Ref<engine::Text> price;

    // The button's action: asks the toolkit manager to activate it.
    void OnClick();

  protected:
    void OnEnable() override;
};

}  // namespace taptail
