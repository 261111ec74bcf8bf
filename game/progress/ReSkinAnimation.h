#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace taptail {

// Selects the sprite set ("Snake/" + spriteSheetName) a snake piece is drawn
// with; the renderer swaps matching sprites by name.
class ReSkinAnimation : public engine::Behaviour {
  public:
    std::string spriteSheetName = "Skin0";

    static std::string SheetNameFor(int skinIndex) { return "Skin" + std::to_string(skinIndex); }
};

}  // namespace taptail
