#pragma once

#include <string>

namespace engine {
class SpriteRenderer;
}

namespace taptail {

// The atlas name a renderer shows: snake pieces carry a plain sprite name
// ("dau") and their ReSkinAnimation picks the set ("Snake/Skin0/dau").
std::string SkinSpriteName(const engine::SpriteRenderer& renderer);

}  // namespace taptail
