#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace taptail {

// The ten digit pictures of a number font, index = digit.
class DigitAtlas {
  public:
    std::array<engine::Sprite, 10> digits;

    // A digit outside 0..9 logs and gives a sprite without texture.
    const engine::Sprite& GetSprite(int digit) const;

    // The pictures "<folder>/0" to "<folder>/9" of the shipped sprites.
    static std::shared_ptr<const DigitAtlas> FromFolder(const std::string& folder);
    // The game's digits, "UI/Digits".
    static std::shared_ptr<const DigitAtlas> Shipped();
};

}  // namespace taptail
