#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace taptail {

// One entry of the skin catalogue: its skin number, price and highlight.
class ButtonSkin : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> selectedBG;
    bool isSelected = false;
    std::int32_t skinIndex = 0;
    std::int32_t price = 0;

    void SetSelected(bool selected);
};

}  // namespace taptail
